// A printer opened by name, for the places where the host's own object is not at hand.
#pragma once

#include "common/util/win32.h"

#include <cstdint>
#include <memory>
#include <string>

#include "common/host/printer_handle_if.h"

namespace vasko {

class PrinterHandle final : public PrinterHandleIF {
 public:
  // Open modes.
  static constexpr std::uint32_t kDefaultAccess = 0;
  static constexpr std::uint32_t kFullAccess = 1;

  // Where GetPrinterName comes from: the spooler, or the given name up to its first comma.
  enum class NameFrom { Spooler, GivenName };

  // Opens the printer at once. Null when the name is null or the printer cannot be opened.
  static std::unique_ptr<PrinterHandle> Create(const wchar_t* name, std::uint32_t open_mode,
                                               NameFrom name_from = NameFrom::Spooler);

  // Opens the printer on first use, unless a handle is attached before that.
  PrinterHandle(std::wstring given_name, std::uint32_t open_mode, NameFrom name_from);
  ~PrinterHandle();

 private:
  HANDLE DoGetHandle() override;
  std::uint32_t DoGetOpenMode() override { return open_mode_; }
  HostBool DoIsFullAccess() override { return open_mode_ == kFullAccess; }
  const wchar_t* DoGetPrinterName() override;
  const wchar_t* DoGetGivenName() override { return given_name_.c_str(); }
  const wchar_t* DoGetDriverName() override;
  void DoAttach(HANDLE handle) override;
  const wchar_t* DoGetDsPrinterName() override;
  const wchar_t* DoGetDsPrinterShortName() override;

  HANDLE handle_ = nullptr;
  bool owns_handle_ = false;
  const std::uint32_t open_mode_;
  const NameFrom name_from_;
  const std::wstring given_name_;

  // An empty name is not known yet, and is asked for again.
  std::wstring printer_name_;
  std::wstring driver_name_;
  std::wstring ds_name_;
  std::wstring ds_short_name_;
};

}  // namespace vasko
