// Keeping a text the beginning of a number, and deciding when the number counts.
#include "gui/components/value_edit_box_component.h"

#include <algorithm>
#include <climits>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/numbers.h"

namespace vasko {
namespace {

// A number that grows by one character at a time.
class NumberPrefix {
 public:
  NumberPrefix(int minimum, int maximum, int decimals, wchar_t separator)
      : minimum_(minimum), maximum_(maximum), decimals_(decimals), separator_(separator) {}

  // False when a character was dropped: this one, or the leading zero that it replaces.
  bool Add(wchar_t character) {
    if (character == L'-' && Text().empty() && minimum_ < 0) {
      negative_ = true;
    } else if (character == separator_ && !has_separator_ && decimals_ > 0) {
      has_separator_ = true;
    } else {
      // The digits of other scripts would be shown, but not read.
      return L'0' <= character && character <= L'9' && AddDigit(character);
    }
    return true;
  }

  bool IsComplete() const {
    if (whole_.empty()) return false;
    return decimals_ == 0 ? !(negative_ && whole_ == L"0") : std::ssize(fraction_) == decimals_;
  }

  std::wstring Text() const {
    return (negative_ ? L"-" : L"") + whole_ + (has_separator_ ? separator_ + fraction_ : L"");
  }

 private:
  bool AddDigit(wchar_t digit) {
    if (has_separator_) {
      if (std::ssize(fraction_) == decimals_) return false;
      fraction_ += digit;
      return true;
    }
    if (whole_ == L"0") {
      whole_ = digit;
      return false;
    }
    if (digit == L'0' && whole_.empty() && !negative_ && maximum_ < 0) return false;
    whole_ += digit;
    return true;
  }

  const int minimum_;
  const int maximum_;
  const int decimals_;
  const wchar_t separator_;
  bool negative_ = false;
  std::wstring whole_;
  bool has_separator_ = false;
  std::wstring fraction_;
};

}  // namespace

std::shared_ptr<ValueEditBoxComponent> ValueEditBoxComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator) {
  return PassingOnlyBadAlloc(
      [&] { return MakeShared(new ValueEditBoxComponent(name, geometry, site, coordinator)); });
}

ValueEditBoxComponent::ValueEditBoxComponent(const std::wstring& name, const ComponentGeometry& geometry,
                                             const ComponentSite& site,
                                             const std::weak_ptr<Coordinator>& coordinator)
    : EditBoxComponent(name, geometry, site, coordinator), separator_(GetDecimalSeparator()) {}

HWND ValueEditBoxComponent::CreateControl() {
  if (!(GetWindowLongW(parent_window_, GWL_EXSTYLE) & WS_EX_LAYOUTRTL))
    return EditBoxComponent::CreateControl();

  // A number reads from left to right in every language. Only its alignment follows a mirrored screen.
  geometry_.style |= ES_RIGHT;
  const HWND window = EditBoxComponent::CreateControl();
  SetWindowLongW(window, GWL_EXSTYLE,
                 GetWindowLongW(window, GWL_EXSTYLE) & ~(WS_EX_LAYOUTRTL | WS_EX_RTLREADING));
  return window;
}

void ValueEditBoxComponent::SetRange(int min, int max, int decimals) {
  minimum_ = min;
  maximum_ = max;
  decimals_ = std::max(decimals, 0);

  const auto length = [this](int value) -> unsigned { return ScaledIntToText(value, decimals_).size(); };
  const bool spans_zero = (min < 0) != (max < 0);
  SetLengthLimits(spans_zero ? length(0) : std::min(length(min), length(max)),
                  std::max(length(min), length(max)));
}

int ValueEditBoxComponent::Clamp(int value) const {
  return value < minimum_ ? minimum_ : std::min(value, maximum_);
}

int ValueEditBoxComponent::ReadNumber() const {
  const std::wstring text = GetValueText();
  const int number = TextToScaledInt(text, decimals_);
  // That is also the answer for a number too large to hold, which belongs at the other end.
  return number == INT_MIN && !text.starts_with(L'-') ? INT_MAX : number;
}

void ValueEditBoxComponent::SetValue(int value) { SetText(ScaledIntToText(Clamp(value), decimals_)); }

void ValueEditBoxComponent::RefreshView() {
  IgnoringErrors([this] { CommitClamped(); });
}

void ValueEditBoxComponent::OnCommand(WORD notification_code) {
  committed_ = false;
  if (notification_code == EN_UPDATE) OnTextEdited();
  if (notification_code == EN_KILLFOCUS) CommitClamped();
}

void ValueEditBoxComponent::OnTextEdited() {
  std::wstring text = GetValueText();
  const bool complete = FilterText(text);
  SetText(text);
  if (coordinator_.expired()) return;

  if (complete) {
    OnCompleteNumber();
  } else if (decimals_ == 0 && text.empty()) {
    // Also when the filter emptied the box and it is refilled already: the next key must replace that number.
    CommitClamped();
    SelectAll();
  }
}

bool ValueEditBoxComponent::FilterText(std::wstring& text) {
  NumberPrefix number(minimum_, maximum_, decimals_, separator_);
  for (const wchar_t character : text) {
    if (!number.Add(character)) RejectCharacter();
  }
  text = number.Text();
  return number.IsComplete();
}

void ValueEditBoxComponent::OnCompleteNumber() {
  const int value = ReadNumber();
  if (minimum_ <= value && value <= maximum_) return Commit();

  // A number between zero and the range may still get there with more digits, if there is room for them.
  const bool past_range = (value > maximum_ && maximum_ >= 0) || (value < minimum_ && minimum_ < 0);
  if (past_range || (decimals_ == 0 && GetText().size() == GetMaxLength())) CommitClamped();
}

void ValueEditBoxComponent::CommitClamped() {
  if (coordinator_.expired()) return;
  SetValue(GetValue());
  Commit();
}

void ValueEditBoxComponent::Commit() {
  if (!silent_) NotifyCoordinator();
  committed_ = true;
}

}  // namespace vasko
