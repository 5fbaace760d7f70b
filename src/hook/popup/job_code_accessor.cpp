// Finds the job-code library and packs its values into a stored block.
#include "hook/popup/job_code_accessor.h"

#include <charconv>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/printer/printer_handle.h"
#include "common/printer/printer_registry.h"
#include "common/storage/compression.h"
#include "common/system/client_ini.h"
#include "common/util/guards.h"
#include "common/util/json_text.h"
#include "common/util/text_encoding.h"
#include "hook/popup/job_code_wrapper.h"

namespace vasko {
namespace {

using JobCodeLibrary::ParameterBlock;
using JobCodeValues = std::vector<std::pair<std::wstring, std::wstring>>;

constexpr wchar_t kLibraryNameKey[] = L"JobCode_DllName";

constexpr struct {
  const wchar_t* key;
  JobCodeWrapper::Text (JobCodeWrapper::*get)();
} kSources[] = {
    {L"loginpassword", &JobCodeWrapper::GetLoginPassword},
    {L"loginusername", &JobCodeWrapper::GetLoginUserName},
    {L"usercode", &JobCodeWrapper::GetUserCode},
    {L"billingcode", &JobCodeWrapper::GetBillingCode},
    {L"password", &JobCodeWrapper::GetPassword},
    {L"documentserver_password", &JobCodeWrapper::GetDocumentServerPassword},
    {L"documentserver_filename", &JobCodeWrapper::GetDocumentServerFileName},
    {L"userid", &JobCodeWrapper::GetUserId},
    {L"username", &JobCodeWrapper::GetUserName},
    {L"documentserver_folderpassword", nullptr},
    {L"filename", &JobCodeWrapper::GetFileName},
};

JobCodeValues JobCodeToValues(JobCodeWrapper& wrapper) {
  JobCodeValues values;
  for (const auto& [key, get] : kSources)
    values.emplace_back(key, get ? (wrapper.*get)().value_or(L"") : L"");
  return values;
}

// Empty for no values.
std::wstring WriteJobCodeText(const JobCodeValues& values) {
  std::wstring text;
  for (const auto& [key, value] : values) {
    text += (text.empty() ? L"{\"" : L",\"") + key + L"\":\"" + EscapeJsonString(value) + L'"';
  }
  return text.empty() ? text : text + L'}';
}

// Thirty hexadecimal digits; anything else is a block of zeros.
ParameterBlock ReadParameterBlock(HINSTANCE module) {
  const std::string digits = WideToUtf8(ClientIni::GetValue(module, L"JobCode_Parameter", kCommonScope));
  ParameterBlock block = {};
  if (digits.size() != 2 * block.size()) return {};
  for (std::size_t i = 0; i < block.size(); ++i) {
    const char* pair = &digits[2 * i];
    if (std::from_chars(pair, pair + 2, block[i], 16).ptr != pair + 2) return {};
  }
  return block;
}

bool IsJobCodeDllAllowed(const std::wstring& printer_name, CriticalSectionLock* lock) {
  const auto printer = PrinterHandle::Create(printer_name.c_str(), PrinterHandle::kDefaultAccess);
  return printer && PrinterRegistry(printer.get(), lock).HasValue(L"GR_SECONDARY_DLL_NAME", {});
}

std::optional<Bytes> ReadJobCode(HINSTANCE module, CriticalSectionLock* lock,
                                 const std::wstring& printer_name) {
  // The path alone would not tell: without a name it is the module's folder.
  if (ClientIni::GetValue(module, kLibraryNameKey, kCommonScope).empty()) {
    throw std::runtime_error("Can't get JobCodeDLL file name.");
  }
  const std::wstring path = ClientIni::GetFilePath(module, kLibraryNameKey, kCommonScope);
  JobCodeWrapper wrapper(ReadParameterBlock(module));
  if (!wrapper.Load(path, printer_name, lock, /*no_connection=*/false)) return std::nullopt;
  const std::wstring text = WriteJobCodeText(JobCodeToValues(wrapper));
  if (text.empty()) return std::nullopt;
  return CompressBytes(AsBytes(WideToUtf8(text)));
}

}  // namespace

std::optional<Bytes> JobCodeAccessor::Execute(HINSTANCE module, CriticalSectionLock* lock,
                                              const std::wstring& printer_name) {
  return IgnoringErrors([&] {
    return module && IsJobCodeDllAllowed(printer_name, lock) ? ReadJobCode(module, lock, printer_name)
                                                             : std::nullopt;
  });
}

}  // namespace vasko
