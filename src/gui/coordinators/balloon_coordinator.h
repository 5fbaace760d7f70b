// The coordinator of a balloon icon: words the reasons why a feature or an option cannot be chosen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/command.h"
#include "gui/components/balloon_icon_component.h"
#include "gui/coordinators/balloon_records.h"
#include "gui/ui_position.h"
#include "model/coordinator.h"

namespace vasko {

// A click puts the lines of the message at ".balloon_message" of the site's temporary document, and then runs
// the command, which is to show them. Other features are named by the way to them from the screen given.
class BalloonCoordinator : public Coordinator {
 public:
  // With `shown_by_coordinator`, an option that cannot be chosen is also a reason to show the icon.
  static std::shared_ptr<BalloonCoordinator> Create(
      const std::wstring& name, const std::shared_ptr<ScreenModel>& model, const ComponentSite& site,
      const std::shared_ptr<Command>& command, bool shown_by_coordinator, const std::wstring& screen_name);
  // Of the feature's options, concerns only the one named `balloon_key`.
  static std::shared_ptr<BalloonCoordinator> CreateWithKey(
      const std::wstring& name, const std::wstring& balloon_key, const std::shared_ptr<ScreenModel>& model,
      const ComponentSite& site, const std::shared_ptr<Command>& command, const std::wstring& screen_name);

  std::wstring GetClassName() const override { return L"BalloonCoordinator"; }
  void Initialize() override;
  void OnGuiChanged() override;
  void OnModelChanged() override;

  // An empty icon is ignored.
  void SetIcon(const std::shared_ptr<BalloonIconComponent>& icon);
  // Has a click give the reasons of another feature, and never the custom message.
  void SetFeatureName(const std::wstring& feature) { alternate_feature_ = feature; }

 private:
  BalloonCoordinator(const std::wstring& name, const std::shared_ptr<ScreenModel>& model,
                     const ComponentSite& site, const std::shared_ptr<Command>& command,
                     bool shown_by_coordinator, const std::wstring& screen_name);

  bool HasReasonToShow() const;
  std::vector<BalloonRecord> CollectRecords();
  void ComposeAndShow(const std::vector<BalloonRecord>& records);
  std::vector<std::wstring> ComposeMessage(const std::vector<BalloonRecord>& records);
  void AppendRecordLines(const BalloonRecord& record, std::vector<std::wstring>& lines) const;
  std::wstring DescribeCondition(BalloonCondition condition) const;

  std::wstring Wording(const std::wstring& key) const;
  std::wstring GetFeatureCaption(const std::wstring& feature) const;
  std::wstring GetOptionCaption(const std::wstring& feature, const std::wstring& option) const;
  std::wstring GetSubjectCaption(const std::wstring& feature) const;
  std::wstring GetPositionCaption(const std::wstring& position) const;
  std::wstring GetUiPositionPath(const std::wstring& feature) const;
  void EnsureUiPosition();

  PrintDatabasesIF* const databases_;
  const std::shared_ptr<LocalStorage> local_storage_;
  const std::shared_ptr<Command> command_;
  const bool shown_by_coordinator_;
  const std::wstring screen_name_;
  std::wstring balloon_key_;
  std::wstring alternate_feature_;
  std::shared_ptr<BalloonIconComponent> icon_;
  // False for good once a click has been about options. Chooses the wording for "locked".
  bool feature_level_ = true;
  // Read at the first click that needs it.
  std::optional<UiPosition> ui_position_;
  std::wstring ui_position_model_;
};

}  // namespace vasko
