// Opening a printer and working out its names.
#include "common/printer/printer_handle.h"

#include <new>
#include <utility>

#include "common/host/borrowed.h"
#include "common/printer/size_query.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {
namespace {

// The spooler puts this before the names of a connection whose jobs are rendered on the client.
constexpr std::wstring_view kClientRenderingPrefix = L"\\\\CSR|";
constexpr wchar_t kDsKey[] = L"dsspooler";
constexpr wchar_t kDsPrinterName[] = L"printerName";
constexpr std::size_t kMaxDsNameBytes = 1024;

// The structure at the start of the spooler's answer; all null when there was no answer.
template <class Info>
Info InfoOf(const std::optional<Bytes>& data) {
  return data && data->size() >= sizeof(Info) ? *reinterpret_cast<const Info*>(data->data()) : Info{};
}

std::optional<Bytes> QueryPrinter(HANDLE printer, DWORD level) {
  return QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
    return GetPrinterW(printer, level, buffer, size, needed);
  });
}

std::wstring AskPrinterName(HANDLE printer) {
  const auto data = QueryPrinter(printer, 4);
  return CopyText(InfoOf<PRINTER_INFO_4W>(data).pPrinterName);
}

std::wstring AskDriverName(HANDLE printer) {
  const auto data = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
    return GetPrinterDriverW(printer, nullptr, 2, buffer, size, needed);
  });
  return CopyText(InfoOf<DRIVER_INFO_2W>(data).pName);
}

bool ReadDsValue(HANDLE printer, BYTE* buffer, DWORD size, DWORD* needed) {
  return GetPrinterDataExW(printer, kDsKey, kDsPrinterName, nullptr, buffer, size, needed) == ERROR_SUCCESS;
}

std::wstring ConnectionName(std::wstring server, ByteView ds_value) {
  return server.append(L"\\").append(UpToNul(AsWideText(ds_value)));
}

std::wstring AskDsName(HANDLE printer) {
  const auto data = QueryPrinter(printer, 2);
  const auto info = InfoOf<PRINTER_INFO_2W>(data);
  std::wstring name = CopyText(info.pPrinterName);
  if (!name.starts_with(kClientRenderingPrefix)) return name;

  const std::wstring server = CopyText(info.pServerName);
  if (server.size() < kClientRenderingPrefix.size()) return {};
  Bytes value(kMaxDsNameBytes);
  DWORD needed = 0;
  if (!ReadDsValue(printer, value.data(), value.size(), &needed)) return {};
  return ConnectionName(L"\\\\" + server.substr(kClientRenderingPrefix.size()), value);
}

std::wstring AskDsShortName(HANDLE printer) {
  const auto data = QueryPrinter(printer, 2);
  const auto info = InfoOf<PRINTER_INFO_2W>(data);
  std::wstring name = CopyText(info.pPrinterName);
  if (!info.pServerName || !info.pShareName) return name;
  if (name != CopyText(info.pServerName) + L'\\' + info.pShareName) return name;

  const auto value = QuerySized(
      [&](BYTE* buffer, DWORD size, DWORD* needed) { return ReadDsValue(printer, buffer, size, needed); });
  return value ? ConnectionName(info.pServerName, *value) : name;
}

template <class Ask>
const wchar_t* Cached(std::wstring& name, Ask ask) {
  if (name.empty()) name = IgnoringErrors(ask);
  return name.c_str();
}

}  // namespace

std::unique_ptr<PrinterHandle> PrinterHandle::Create(const wchar_t* name, std::uint32_t open_mode,
                                                     NameFrom name_from) {
  if (!name) return nullptr;
  return IgnoringErrors([&] {
    auto printer = MakeUnique(new (std::nothrow) PrinterHandle(name, open_mode, name_from),
                              "Bad Allocation : PrinterHandle.");
    if (!printer->GetHandle()) printer.reset();
    return printer;
  });
}

PrinterHandle::PrinterHandle(std::wstring given_name, std::uint32_t open_mode, NameFrom name_from)
    : open_mode_(open_mode), name_from_(name_from), given_name_(std::move(given_name)) {}

PrinterHandle::~PrinterHandle() {
  if (owns_handle_ && handle_) ClosePrinter(handle_);
}

HANDLE PrinterHandle::DoGetHandle() {
  if (handle_ || given_name_.empty()) return handle_;
  PRINTER_DEFAULTSW full_access{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterW(const_cast<wchar_t*>(given_name_.c_str()), &handle_,
                    DoIsFullAccess() ? &full_access : nullptr)) {
    handle_ = nullptr;
  }
  owns_handle_ = true;
  return handle_;
}

const wchar_t* PrinterHandle::DoGetPrinterName() {
  return Cached(printer_name_, [&] {
    if (name_from_ == NameFrom::GivenName) return given_name_.substr(0, given_name_.find(L','));
    return AskPrinterName(DoGetHandle());
  });
}

const wchar_t* PrinterHandle::DoGetDriverName() {
  return Cached(driver_name_, [&] { return AskDriverName(DoGetHandle()); });
}

const wchar_t* PrinterHandle::DoGetDsPrinterName() {
  return Cached(ds_name_, [&] { return AskDsName(DoGetHandle()); });
}

const wchar_t* PrinterHandle::DoGetDsPrinterShortName() {
  return Cached(ds_short_name_, [&] { return AskDsShortName(DoGetHandle()); });
}

void PrinterHandle::DoAttach(HANDLE handle) {
  if (!handle || owns_handle_) return;
  handle_ = handle;
  printer_name_.clear();
  DoGetPrinterName();
  ds_name_.clear();
  DoGetDsPrinterName();
  ds_short_name_.clear();
  DoGetDsPrinterShortName();
}

}  // namespace vasko
