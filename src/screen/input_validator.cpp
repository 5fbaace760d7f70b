// Finding the faulty fields of a screen, and the warnings about them.
#include "screen/input_validator.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/host/borrowed.h"
#include "common/util/make_shared.h"
#include "model/screen_model.h"

namespace vasko {
namespace {

constexpr DWORD kQuietMilliseconds = 500;
// This must equal the key that FindFaults builds for an invalid field named "shortcutname", or
// Report would never offer to overwrite.
constexpr wchar_t kInvalidPresetName[] = L"warning_invalid_shortcutname";

}  // namespace

InputValidator::InputValidator(HWND window, PrintDatabasesIF* databases, std::shared_ptr<ScreenModel> model,
                               PresetNameCheck can_overwrite_preset)
    : window_(window),
      databases_(databases),
      model_(std::move(model)),
      can_overwrite_preset_(std::move(can_overwrite_preset)) {}

std::shared_ptr<InputValidator> InputValidator::Create(HWND window, PrintDatabasesIF* databases,
                                                       std::shared_ptr<ScreenModel> model,
                                                       PresetNameCheck can_overwrite_preset) {
  return MakeShared(new InputValidator(window, databases, std::move(model), std::move(can_overwrite_preset)));
}

void InputValidator::AddComponent(const std::shared_ptr<InputField>& component) {
  if (component) Add({component->GetName(), component});
}

// The null component is what makes FindFaults use CheckFeature for this name.
void InputValidator::AddFeature(const std::wstring& name) { Add({name, nullptr}); }

void InputValidator::Add(Field field) {
  // Fields stay in the order in which they were added, which is also the order of checking, of
  // focus and of the lines in the warning.
  if (std::ranges::find(fields_, field.name, &Field::name) == fields_.end())
    fields_.push_back(std::move(field));
}

bool InputValidator::Validate(bool show_messages) {
  std::vector<Fault> faults = FindFaults();
  if (faults.empty()) return true;
  // Focus moves even when no message is shown, whether by request or because of the quiet period.
  FocusFirst(faults);
  if (!show_messages) return false;
  // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
  // milliseconds. At exactly 500 the warning is still held back. The result is false all the same,
  // so silence never passes for valid input.
  if (last_warning_ && GetTickCount() - *last_warning_ <= kQuietMilliseconds) return false;
  return Report(std::move(faults));
}

InputError InputValidator::CheckFeature(const std::wstring& name) const {
  const SharedFeature feature = model_->GetFeature(name);
  // A feature that is missing, disabled, not a string or not required has no error.
  const StringPart* limits = feature && !feature->disabled ? feature->String() : nullptr;
  if (!limits || !limits->required) return InputError::None;
  const std::size_t length = CopyText(feature->current_value).size();
  // Both limits are inclusive: with 1 and 8, lengths from 1 to 8 fit. The length counts UTF-16
  // units, so a character outside the basic plane counts as two.
  const bool fits = length >= static_cast<std::uint32_t>(limits->minimum) &&
                    length <= static_cast<std::uint32_t>(limits->maximum);
  return fits ? InputError::None : InputError::Invalid;
}

std::vector<InputValidator::Fault> InputValidator::FindFaults() const {
  std::vector<Fault> faults;
  for (const auto& [name, component] : fields_) {
    const InputError error = component ? component->HasError() : CheckFeature(name);
    if (error == InputError::None) continue;
    faults.push_back(
        {(error == InputError::Different ? L"warning_different_" : L"warning_invalid_") + name, component});
  }
  return faults;
}

void InputValidator::FocusFirst(const std::vector<Fault>& faults) {
  // Features have no component to focus. When all the faults are theirs, the focus stays where it
  // is.
  const auto first =
      std::ranges::find_if(faults, [](const Fault& fault) { return fault.component != nullptr; });
  if (first != faults.end()) first->component->TakeFocus();
}

// True when the only fault is a preset name that the user agrees to overwrite.
bool InputValidator::Report(std::vector<Fault> faults) {
  const auto preset_name = std::ranges::find(faults, kInvalidPresetName, &Fault::wording_key);
  if (preset_name != faults.end() && MayOfferOverwrite()) {
    // Refusing ends the validation at once, without listing the other faults. After a yes, the
    // list below can still follow immediately, because only Validate looks at the quiet period.
    if (ShowWarning(ReadWording(databases_, L"warning_shortcut_overwrite"), MB_YESNO) != IDYES) return false;
    faults.erase(preset_name);
    if (faults.empty()) return true;
    // The first focus may have gone to the preset name, which is now settled, so it moves to the
    // first component still at fault.
    FocusFirst(faults);
  }
  std::wstring text;
  for (const Fault& fault : faults) text += WordingOrKey(databases_, fault.wording_key) + L'\n';
  ShowWarning(text, MB_OK);
  return false;
}

bool InputValidator::MayOfferOverwrite() const {
  // The callback is tested first, since calling an empty std::function throws, and it is run only
  // when the feature is "on".
  return can_overwrite_preset_ && model_->GetValue(L"shortcut_overwrite") == L"on" && can_overwrite_preset_();
}

int InputValidator::ShowWarning(const std::wstring& text, UINT buttons) {
  const std::wstring caption = ReadWording(databases_, L"dialog_warning");
  const int answer = MessageBoxW(window_, text.c_str(), caption.c_str(), buttons | MB_ICONWARNING);
  // Taken after the box closes, so the time the user spends reading it does not use up the quiet
  // period.
  last_warning_ = GetTickCount();
  return answer;
}

}  // namespace vasko
