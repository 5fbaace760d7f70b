// The checks of the page-range, e-mail and device-address boxes.
#include "gui/components/checked_edit_boxes.h"

#include <string_view>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/numbers.h"
#include "common/util/page_range.h"
#include "common/util/pattern.h"

namespace vasko {
namespace {

constexpr std::size_t kLongestEmailAddress = 128;

bool IsDotAtom(std::wstring_view text) {
  const std::wstring atom = LR"([0-9a-zA-Z!#$%&'*+\-/=?^_`{|}~]+)";
  return MatchesPattern(text, atom + LR"((?:\.)" + atom + L")*");
}

bool IsDomainLiteral(std::wstring_view text) {
  return MatchesPattern(text, LR"(\[[0-9a-zA-Z!"#$%&'()*+\-./:;<=>?@^_`{|}~]*\])");
}

bool IsEmailAddress(std::wstring_view text) {
  const std::size_t at = text.find(L'@');
  if (text.size() > kLongestEmailAddress || !IsDotAtom(text.substr(0, at))) return false;
  return at == text.npos || IsDotAtom(text.substr(at + 1)) || IsDomainLiteral(text.substr(at + 1));
}

}  // namespace

std::shared_ptr<RangeEditBoxComponent> RangeEditBoxComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator, unsigned minimum, unsigned maximum) {
  return PassingOnlyBadAlloc([&] {
    auto box = MakeShared(new RangeEditBoxComponent(name, geometry, site, coordinator));
    box->minimum_ = minimum;
    box->maximum_ = maximum;
    return box;
  });
}

void RangeEditBoxComponent::OnCommand(WORD notification_code) {
  EditBoxComponent::OnCommand(notification_code);
  if (!normalize_ || notification_code != EN_KILLFOCUS || coordinator_.expired()) return;
  SetText(NormalizePageRanges(GetValueText(), minimum_, maximum_));
  NotifyCoordinator();
}

std::shared_ptr<EmailEditBoxComponent> EmailEditBoxComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator, bool mask) {
  return PassingOnlyBadAlloc([&] {
    return MakeShared(new EmailEditBoxComponent(name, geometry, site, coordinator, {.mask = mask}));
  });
}

InputError EmailEditBoxComponent::HasError() {
  if (IsDisabled() || IsOutOfSight()) return InputError::None;
  const std::wstring text = GetText();
  return IsEmailAddress(text) && !IsForbidden(text) ? InputError::None : InputError::Invalid;
}

std::shared_ptr<DeviceaddressEditBoxComponent> DeviceaddressEditBoxComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator, unsigned minimum, unsigned maximum) {
  return PassingOnlyBadAlloc([&] {
    auto box = MakeShared(new DeviceaddressEditBoxComponent(name, geometry, site, coordinator));
    box->minimum_ = minimum;
    box->maximum_ = maximum;
    return box;
  });
}

InputError DeviceaddressEditBoxComponent::HasError() {
  if (IsDisabled() || IsOutOfSight()) return InputError::None;
  const std::wstring text = GetText();
  const auto address = ParseUnsigned(text.empty() ? L"0" : text);
  const bool in_range = address && minimum_ <= *address && *address <= maximum_;
  return in_range && !IsForbidden(text) ? InputError::None : InputError::Invalid;
}

}  // namespace vasko
