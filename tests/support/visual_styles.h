// Version 6 of the common controls, as an application with a manifest has them.
#pragma once

#include "common/util/win32.h"

#include <shlwapi.h>

#include <string_view>

#include "tests/support/scratch.h"
#include "tests/support/swapped_import.h"

namespace vasko {

// In force on this thread for as long as it lives.
class VisualStyles {
 public:
  VisualStyles() {
    const std::wstring manifest = folder_.Write(L"styles.manifest", R"(
      <assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0"><dependency><dependentAssembly>
        <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                          processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
      </dependentAssembly></dependency></assembly>)");
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.lpSource = manifest.c_str();
    context_ = CreateActCtxW(&request);
    ActivateActCtx(context_, &cookie_);
    // Stays loaded, as in such an application: it hooks the windows of the whole process.
    LoadLibraryW(L"comctl32.dll");
  }
  ~VisualStyles() {
    DeactivateActCtx(0, cookie_);
    ReleaseActCtx(context_);
  }

 private:
  using Lookup = SwappedImport<decltype(GetProcAddress)>;

  // Wine's library calls itself 5.81 under either manifest.
  static HRESULT CALLBACK ReportVersion6(DLLVERSIONINFO* version) {
    version->dwMajorVersion = 6;
    return S_OK;
  }
  static FARPROC FindEntry(HMODULE module, const char* name) {
    if (IS_INTRESOURCE(name) || std::string_view(name) != "DllGetVersion") return Lookup::Real(module, name);
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&ReportVersion6));
  }

  Lookup lookup_{"GetProcAddress", FindEntry};
  ScratchFolder folder_;
  HANDLE context_;
  ULONG_PTR cookie_ = 0;
};

}  // namespace vasko
