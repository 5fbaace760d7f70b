// Fills a list with items from the layout or from stored data, and can keep the chosen one in storage.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/storage/storage_location_accessor.h"
#include "gui/coordinators/coordinator_support.h"
#include "gui/views.h"
#include "model/coordinator.h"

namespace vasko {

// With `refer_wordings` the items are wording keys and their own keys in the view; without it they are texts,
// known by number. An empty `value_location` means that the choice is not stored.
class PickOneConfigCoordinator : public Coordinator {
 public:
  static std::shared_ptr<PickOneConfigCoordinator> CreateWithItems(
      const std::wstring& name, const std::shared_ptr<ScreenModel>& model, HWND page_window,
      const std::shared_ptr<LocalStorage>& storage, const std::vector<std::wstring>& items,
      const std::wstring& value_location, bool refer_wordings);
  // The items are read from `items_location` when the screen is set up.
  static std::shared_ptr<PickOneConfigCoordinator> CreateWithItemsUri(
      const std::wstring& name, const std::shared_ptr<ScreenModel>& model, HWND page_window,
      const std::shared_ptr<LocalStorage>& storage, const std::wstring& items_location,
      const std::wstring& value_location, bool refer_wordings);

  std::wstring GetClassName() const override { return L"PickOneConfigCoordinator"; }
  void Initialize() override;
  void OnGuiChanged() override;
  void OnModelChanged() override;
  void RestoreDefault() override;

  void SetView(const std::shared_ptr<PickOneView>& view) { KeepFirst(view_, view); }
  std::shared_ptr<PickOneView> GetView() const { return view_; }
  // Throws std::invalid_argument for an empty component.
  void SetWholeGui(const std::shared_ptr<GuiComponent>& component) {
    KeepFirstWholeGui(whole_gui_, component);
  }

 private:
  PickOneConfigCoordinator(const std::wstring& name, const std::shared_ptr<ScreenModel>& model,
                           HWND page_window, const std::shared_ptr<LocalStorage>& storage,
                           const std::wstring& value_location, bool refer_wordings);

  void FillView();
  void AddNumberedItems();
  void SelectCurrentValue();

  StorageLocationAccessor storage_;
  const std::wstring value_location_;
  const bool refer_wordings_;
  std::wstring items_location_;
  std::vector<std::wstring> items_;
  std::wstring current_value_;
  std::shared_ptr<PickOneView> view_;
  std::shared_ptr<GuiComponent> whole_gui_;
};

}  // namespace vasko
