// The five popups: their names, their layouts and the job values that each asks for.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vasko {

enum class PopupKind { JobType, UserCode, SingleSignOn, Authentications, BillingCode };

struct Popup {
  PopupKind kind;
  // Without kUiPrefix.
  const wchar_t* name;
  const wchar_t* layout;
  std::span<const wchar_t* const> values;
};

// A popup is switched on under its plain name or under this prefix, and then goes by that name, as its
// rules do.
inline constexpr std::wstring_view kUiPrefix = L"ui_";

using PopupNames = std::vector<std::wstring>;

// In the order in which they are shown.
std::span<const Popup> AllPopups();

// Takes either form of a name. Null for an unknown one.
const Popup* FindPopup(std::wstring_view name);

}  // namespace vasko
