// Loads the HTML Help control when help is first asked for, so that no other print job pays for it.
#include "screen/help_viewer.h"

#include <htmlhelp.h>

#include "common/util/guards.h"

namespace vasko {
namespace {

constexpr wchar_t kControlServerKey[] = L"CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32";

// The control is never freed: its window and its thread outlive the dialog, and this library too.
HMODULE LoadHelpControl() {
  wchar_t path[MAX_PATH];
  DWORD size = sizeof path;
  // This also takes a REG_EXPAND_SZ, and expands it.
  const bool registered = RegGetValueW(HKEY_CLASSES_ROOT, kControlServerKey, nullptr, RRF_RT_REG_SZ, nullptr,
                                       path, &size) == ERROR_SUCCESS;
  const HMODULE control = registered ? LoadLibraryW(path) : nullptr;
  return control ? control : LoadLibraryW(L"hhctrl.ocx");
}

}  // namespace

void DisplayHelpTopic(HWND owner, const std::wstring& location) {
  const HMODULE control = TrappingFaults([] { return LoadHelpControl(); });
  if (!control) return;
  const auto html_help =
      reinterpret_cast<decltype(&HtmlHelpW)>(reinterpret_cast<void*>(GetProcAddress(control, "HtmlHelpW")));
  if (html_help) TrappingFaults([&] { return html_help(owner, location.c_str(), HH_DISPLAY_TOPIC, 0); });
}

}  // namespace vasko
