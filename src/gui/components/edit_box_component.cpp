// The text entry of the screens.
#include "gui/components/edit_box_component.h"

#include <algorithm>
#include <utility>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/text_encoding.h"

namespace vasko {
namespace {

constexpr wchar_t kMaskCharacter = L'*';

}  // namespace

std::shared_ptr<EditBoxComponent> EditBoxComponent::Create(const std::wstring& name,
                                                           const ComponentGeometry& geometry,
                                                           const ComponentSite& site,
                                                           const std::weak_ptr<Coordinator>& coordinator,
                                                           const EditBoxOptions& options) {
  return PassingOnlyBadAlloc(
      [&] { return MakeShared(new EditBoxComponent(name, geometry, site, coordinator, options)); });
}

EditBoxComponent::EditBoxComponent(const std::wstring& name, const ComponentGeometry& geometry,
                                   const ComponentSite& site, const std::weak_ptr<Coordinator>& coordinator,
                                   const EditBoxOptions& options)
    : InputField(name, geometry, site, coordinator), options_(options) {
  // A multi-line control ignores the mask and would show the secret.
  if (options.mask) geometry_.style = (geometry_.style & ~kMultilineStyle) | ES_PASSWORD;
}

HWND EditBoxComponent::CreateControl() {
  const bool border = !options_.readonly || options_.readonly_with_border;
  return CreateChildWindow(L"Edit", L"",
                           WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL | (options_.readonly ? ES_READONLY : 0),
                           border ? WS_EX_CLIENTEDGE : 0);
}

bool EditBoxComponent::HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam,
                                           LRESULT* result) {
  // Any program can take the mask off. It is back before the box paints, for that asks the parent for
  // colours.
  ApplyMask();
  return InputField::HandleParentMessage(parent, message, wparam, lparam, result);
}

void EditBoxComponent::RefreshText() {
  Show();
  SubclassIfHandlersWait();
  ApplyMask();
}

void EditBoxComponent::ApplyMask() {
  // Setting the character repaints the box, which would bring us here again without end.
  if (!options_.mask || Send(EM_GETPASSWORDCHAR) == kMaskCharacter) return;
  SetStyle(ES_PASSWORD, false);
  Send(EM_SETPASSWORDCHAR, kMaskCharacter);
}

void EditBoxComponent::OnCommand(WORD notification_code) {
  if (notification_code == EN_UPDATE) AcceptEdit();
  // A single-line control beeps by itself.
  if (notification_code == EN_MAXTEXT && (geometry_.style & ES_MULTILINE)) MessageBeep(MB_OK);
}

void EditBoxComponent::AcceptEdit() {
  const std::wstring entered = GetText();
  std::wstring text = entered;
  FilterText(text);
  const unsigned trimmed = TrimToAnsiByteLength(text, text_, max_length_);
  text_ = text;
  if (trimmed != 0) RejectCharacters(trimmed);
  SetText(text);
  if (!notifications_suppressed_)
    NotifyCoordinator();
  else if (text != entered)
    ReportCorrection();
}

// The job must get the text that the user sees and that is validated, not the one that did not fit.
void EditBoxComponent::ReportCorrection() {
  // A model that insists on its value sets it again, and would do so for ever.
  if (std::exchange(reporting_correction_, true)) return;
  const ScopeExit done([this] { reporting_correction_ = false; });
  NotifyCoordinator();
}

void EditBoxComponent::FilterText(std::wstring& text) {
  auto refused = std::erase_if(text, [this](wchar_t character) { return !filter_.Accepts(character); });
  for (; refused > 0; --refused) RejectCharacter();
}

void EditBoxComponent::RejectCharacters(unsigned count) {
  SetCaret(GetCaret() - static_cast<int>(count));
  MessageBeep(MB_OK);
}

std::wstring EditBoxComponent::GetText() const {
  const int length = GetWindowTextLengthW(GetHwnd());
  if (length < 1) return {};
  std::wstring text(length + 1, L'\0');
  text.resize(GetWindowTextW(GetHwnd(), text.data(), length + 1));
  return text;
}

void EditBoxComponent::SetText(const std::wstring& text) {
  IgnoringErrors([&] {
    if (GetText() == text) return;
    const int caret = GetCaret();
    // Calls nest when the new text must be filtered.
    const bool was_suppressed = std::exchange(notifications_suppressed_, true);
    InputField::SetText(text);
    notifications_suppressed_ = was_suppressed;
    SetCaret(caret);
  });
}

void EditBoxComponent::SetLengthLimits(unsigned min, unsigned max) {
  min_length_ = min;
  max_length_ = max;
  Send(EM_LIMITTEXT, max);
}

InputError EditBoxComponent::HasError() {
  const std::wstring text = GetValueText();
  const bool bad_length = IsReachable() && (required_ || !text.empty()) && !FitsLengthLimits(text);
  return bad_length || IsForbidden(text) ? InputError::Invalid : InputError::None;
}

bool EditBoxComponent::FitsLengthLimits(const std::wstring& text) const {
  return min_length_ <= text.size() && text.size() <= max_length_;
}

bool EditBoxComponent::IsForbidden(const std::wstring& text) const {
  return std::ranges::find(forbidden_values_, text) != forbidden_values_.end();
}

void EditBoxComponent::SelectAll() { Send(EM_SETSEL, 0, -1); }

int EditBoxComponent::GetCaret() const {
  DWORD start = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start));
  return static_cast<int>(start);
}

void EditBoxComponent::SetCaret(int position) { Send(EM_SETSEL, position, position); }

LRESULT EditBoxComponent::Send(UINT message, WPARAM wparam, LPARAM lparam) const {
  return GetHwnd() ? SendMessageW(GetHwnd(), message, wparam, lparam) : 0;
}

}  // namespace vasko
