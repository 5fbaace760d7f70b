// Showing a balloon icon, and composing its message.
#include "gui/coordinators/balloon_coordinator.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/host/borrowed.h"
#include "common/storage/local_storage.h"
#include "common/util/guards.h"
#include "common/util/text.h"
#include "gui/coordinators/coordinator_support.h"
#include "model/screen_model.h"

namespace vasko {
namespace {

// Wordings are written for labels, which end in a colon or a full-width one.
std::wstring CutAtColon(const std::wstring& wording) { return TruncateAtAnyOf(wording, L":\uFF1A"); }

std::wstring ReplaceFirst(std::wstring text, std::wstring_view placeholder, const std::wstring& value) {
  const std::size_t at = text.find(placeholder);
  if (at != std::wstring::npos) text.replace(at, placeholder.size(), value);
  return text;
}

}  // namespace

std::shared_ptr<BalloonCoordinator> BalloonCoordinator::Create(
    const std::wstring& name, const std::shared_ptr<ScreenModel>& model, const ComponentSite& site,
    const std::shared_ptr<Command>& command, bool shown_by_coordinator, const std::wstring& screen_name) {
  return PassingOnlyBadAlloc([&] {
    return MakeRegistered(
        new BalloonCoordinator(name, model, site, command, shown_by_coordinator, screen_name));
  });
}

std::shared_ptr<BalloonCoordinator> BalloonCoordinator::CreateWithKey(
    const std::wstring& name, const std::wstring& balloon_key, const std::shared_ptr<ScreenModel>& model,
    const ComponentSite& site, const std::shared_ptr<Command>& command, const std::wstring& screen_name) {
  auto coordinator = Create(name, model, site, command, true, screen_name);
  if (coordinator) coordinator->balloon_key_ = balloon_key;
  return coordinator;
}

BalloonCoordinator::BalloonCoordinator(const std::wstring& name, const std::shared_ptr<ScreenModel>& model,
                                       const ComponentSite& site, const std::shared_ptr<Command>& command,
                                       bool shown_by_coordinator, const std::wstring& screen_name)
    : Coordinator(name, model, site.parent_window),
      databases_(site.databases),
      local_storage_(site.local_storage),
      command_(command),
      shown_by_coordinator_(shown_by_coordinator),
      screen_name_(screen_name) {}

void BalloonCoordinator::SetIcon(const std::shared_ptr<BalloonIconComponent>& icon) {
  if (icon) icon_ = icon;
}

void BalloonCoordinator::Initialize() {
  // The icon draws no text: this is its name for screen readers.
  if (icon_)
    IgnoringErrors([this] { icon_->SetText(GetFeatureCaption(GetName()) + L' ' + Wording(L"tip_balloon")); });
}

void BalloonCoordinator::OnModelChanged() {
  if (!Model() || !icon_) return;
  IgnoringErrors([this] { HasReasonToShow() ? icon_->ShowIcon() : icon_->HideIcon(); });
}

bool BalloonCoordinator::HasReasonToShow() const {
  const SharedFeature feature = Model()->GetFeature(GetName());
  if (!feature || feature->hidden) return false;
  return feature->disabled || feature->locked ||
         (shown_by_coordinator_ && HasUnavailableOption(*feature, balloon_key_));
}

void BalloonCoordinator::OnGuiChanged() {
  if (!Model() || !local_storage_) return;
  const std::vector<BalloonRecord> records = IgnoringErrors([this] { return CollectRecords(); });
  IgnoringErrors([&] { ComposeAndShow(records); });
}

void BalloonCoordinator::ComposeAndShow(const std::vector<BalloonRecord>& records) {
  local_storage_->SetTempStringList(L".balloon_message", ComposeMessage(records));
  if (command_) command_->Run();
}

std::vector<BalloonRecord> BalloonCoordinator::CollectRecords() {
  std::vector<BalloonRecord> records;
  const SharedFeature feature =
      Model()->GetFeature(alternate_feature_.empty() ? GetName() : alternate_feature_);
  if (!feature) return records;
  AddFeatureRecord(records, *feature);
  if (!records.empty()) return records;
  AddOptionRecords(records, *feature, balloon_key_);
  if (!records.empty()) feature_level_ = false;
  return records;
}

std::vector<std::wstring> BalloonCoordinator::ComposeMessage(const std::vector<BalloonRecord>& records) {
  const std::wstring custom = ReadWording(databases_, L"balloon_" + GetName(), LangDB::kBalloon);
  if (alternate_feature_.empty() && !custom.empty()) return {custom + L'\n'};
  if (records.empty()) return {};

  EnsureUiPosition();
  std::vector<std::wstring> lines;
  for (const BalloonRecord& record : records) {
    if (!lines.empty()) lines.emplace_back();
    AppendRecordLines(record, lines);
  }
  return lines;
}

void BalloonCoordinator::AppendRecordLines(const BalloonRecord& record,
                                           std::vector<std::wstring>& lines) const {
  lines.push_back(ReplaceFirst(
      Wording(L"balloon_reason"), L"$item",
      record.name.empty() ? GetFeatureCaption(GetName()) : GetOptionCaption(GetName(), record.name)));
  for (const BalloonConditionGroup& group : record.groups) {
    std::wstring& line = lines.emplace_back(L"- ");
    for (const BalloonCondition& condition : group) line += DescribeCondition(condition) + L"  ";
  }
  if (record.locked)
    lines.push_back(Wording(feature_level_ ? L"balloon_locked_item" : L"balloon_locked_element"));
}

std::wstring BalloonCoordinator::DescribeCondition(BalloonCondition condition) const {
  // "Is on" is worded as "is not off", which names the value that the user must choose.
  const SharedFeature subject = condition.equal ? Model()->GetFeature(condition.subject) : nullptr;
  if (subject && IsOnOffFeature(*subject)) {
    condition.equal = false;
    condition.object = condition.object == L"on" ? L"off" : L"on";
  }
  const std::wstring pattern =
      Wording(condition.equal ? L"balloon_condition_equal" : L"balloon_condition_notequal");
  return ReplaceFirst(ReplaceFirst(pattern, L"[$sbj]", GetSubjectCaption(condition.subject)), L"$obj",
                      GetOptionCaption(condition.subject, condition.object));
}

std::wstring BalloonCoordinator::Wording(const std::wstring& key) const {
  return ReadWording(databases_, key);
}

std::wstring BalloonCoordinator::GetFeatureCaption(const std::wstring& feature) const {
  std::wstring caption = CutAtColon(Wording(feature + L"_detail"));
  if (caption.empty()) caption = CutAtColon(Wording(feature));
  return caption.empty() ? feature : caption;
}

std::wstring BalloonCoordinator::GetOptionCaption(const std::wstring& feature,
                                                  const std::wstring& option) const {
  return ElementWordingOrName(databases_, feature, option);
}

std::wstring BalloonCoordinator::GetSubjectCaption(const std::wstring& feature) const {
  const std::wstring path = GetUiPositionPath(feature);
  return path.empty() ? L'[' + GetFeatureCaption(feature) + L']' : path;
}

std::wstring BalloonCoordinator::GetPositionCaption(const std::wstring& position) const {
  std::wstring wording = Wording(position + L"_detail");
  if (wording.empty()) wording = Wording(position);
  return wording.empty() ? position : CutAtColon(wording);
}

// "[Tab]-[Group]-[Feature]", less the positions that the user is in already.
std::wstring BalloonCoordinator::GetUiPositionPath(const std::wstring& feature) const {
  const std::vector<std::wstring> positions = ui_position_->GetFeaturePositions(feature);
  const auto anchor = std::ranges::find(positions, ui_position_->GetSubstituteParent(screen_name_));
  std::wstring path;
  for (auto at = anchor == positions.end() ? positions.begin() : anchor + 1; at != positions.end(); ++at) {
    if (!ui_position_->IsNotDisplayed(*at)) path += L'[' + GetPositionCaption(*at) + L"]-";
  }
  if (!path.empty()) path.pop_back();
  return path;
}

void BalloonCoordinator::EnsureUiPosition() {
  std::wstring model_name = Model()->GetModelName();
  if (ui_position_ && model_name == ui_position_model_) return;
  ui_position_ = UiPositionLoader::Create(*local_storage_, model_name);
  ui_position_model_ = std::move(model_name);
}

}  // namespace vasko
