// A screen's life: building its layout, routing its messages, and the operations on its values.
#include "screen/screen.h"

#include <utility>

#include "common/system/module_instance.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/unique_handle.h"
#include "container/di_container_repository.h"
#include "gui/components/gui_container.h"
#include "gui/theme.h"
#include "model/screen_model.h"
#include "screen/input_validator.h"
#include "screen/open_screen.h"
#include "screen/presets/shortcut_binding.h"
#include "screen/resource_locator.h"
#include "screen/screen_context.h"

namespace vasko {
namespace {

// Help for a property page belongs to the whole sheet.
HWND HelpOwnerOf(HWND window) {
  const ScreenIF* screen = ScreenIF::FromWindow(window);
  return screen && screen->GetScreenKind() == ScreenIF::kPropertyPageKind ? GetParent(window) : window;
}

InputValidator::PresetNameCheck PresetNameCheckOf(const std::shared_ptr<ShortcutBinding>& binding) {
  if (!binding) return nullptr;
  return [binding] { return binding->AcceptsNewName(); };
}

}  // namespace

Screen::Screen(std::wstring name, const ScreenParams& params, std::wstring class_name)
    : driver_(params.driver),
      databases_(params.databases),
      host_lock_(params.host_lock),
      driver_info_(params.driver_info.lock()),
      string_values_(params.string_values.lock()),
      local_storage_(params.local_storage.lock()),
      shortcut_binding_(params.shortcut_binding.lock()),
      right_to_left_(params.right_to_left),
      name_(std::move(name)),
      shared_component_set_(params.shared_component_set.lock()),
      class_name_(std::move(class_name)),
      repository_(params.repository) {}

ScreenParams Screen::MakeScreenParams() const {
  return {.driver = driver_,
          .databases = databases_,
          .host_lock = host_lock_,
          .driver_info = driver_info_,
          .repository = repository_,
          .string_values = string_values_,
          .shared_component_set = shared_component_set_,
          .local_storage = local_storage_,
          .shortcut_binding = shortcut_binding_,
          .right_to_left = right_to_left_};
}

void Screen::OnInitScreen(HWND window) {
  const auto repository = repository_.lock();
  if (!repository || !id_pool_ || model_ || root_ || validator_) return;

  model_ = ScreenModel::Create(databases_, driver_info_, string_values_, shared_component_set_);
  validator_ = InputValidator::Create(window, databases_, model_, PresetNameCheckOf(shortcut_binding_));
  window_ = window;
  resource_locator_ = MakeShared(new ResourceLocator(GetModuleInstance(), host_lock_, driver_, databases_,
                                                     local_storage_, HelpOwnerOf(window)));
  BuildComponents(*repository);

  if (screen_component_set_) {
    model_->AddComponentSet(screen_component_set_);
    if (sub_screen_) sub_screen_->SetScreenComponentSet(screen_component_set_);
  }
  if (const WindowDc dc{window}) SetBkMode(dc.Get(), TRANSPARENT);
}

std::shared_ptr<ScreenContext> Screen::actCreateScreenContext() const {
  return IgnoringErrors([&] {
    return MakeShared(new ScreenContext(window_, MakeScreenParams(), model_, validator_, id_pool_));
  });
}

void Screen::BuildComponents(DIContainerRepository& repository) {
  const auto context = OrThrow(actCreateScreenContext(), "actCreateScreenContext() failed.");
  std::vector<NamedObject> objects = {{L"screen", class_name_, shared_from_this()},
                                      {L"context", L"ScreenContext", context}};
  objects.push_back({L"application", L"Application", MakeShared(new Application(context, objects))});

  // A layout has one set of components. While another screen shows them, this one stays empty.
  const auto container = repository.GetContainer(name_);
  if (!container || container->IsInUse()) return;
  container_ = container;
  for (const NamedObject& object : objects) container->RegisterObject(object);
  container->Resolve();
  root_ = container->Get<GuiContainer>(name_);
}

void Screen::ReleaseScreen() {
  if (const auto container = std::exchange(container_, {}).lock()) container->Release();
  model_.reset();
  root_.reset();
  validator_.reset();
  resource_locator_.reset();
  if (const auto sub_screen = std::exchange(sub_screen_, nullptr)) sub_screen->ReleaseScreen();
}

bool Screen::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (suspended_) return false;
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(window);
      *result = TRUE;
      return true;
    case WM_PAINT:
      OnPaint(window);
      *result = 0;
      return true;
    case WM_SYSCOLORCHANGE:
      FollowContrastSetting();
      *result = TRUE;
      return true;
    case WM_HELP:
      OnHelp(lparam ? static_cast<HWND>(reinterpret_cast<const HELPINFO*>(lparam)->hItemHandle) : nullptr);
      *result = TRUE;
      return true;
    case WM_DESTROY:
      OnDestroy();
      *result = 0;
      return true;
  }

  bool handled = OnMessage(window, message, wparam, lparam, result);
  if (const auto root = root_; root && !handled) {
    handled = root->HandleParentMessage(window, message, wparam, lparam, result);
  }
  // These two come in the middle of painting, which a flush would start over.
  if (message != WM_ERASEBKGND && message != WM_CTLCOLORDLG) FlushInvalidRects();
  return handled;
}

void Screen::OnInitDialog(HWND window) {
  if (theme_texture_) ThemeApi::EnableDialogTexture(window);
  SetSuspended(true);
  const ScopeExit resume([this] { SetSuspended(false); });
  OnInitScreen(window);
  if (!root_ || !model_) return;
  root_->RefreshText();
  model_->RefreshObservers();
  FollowContrastSetting();
}

void Screen::OnPaint(HWND window) {
  const auto root = root_;
  if (!root) return;
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const ScopeExit end([&] { EndPaint(window, &paint); });
  root->Paint(dc);
}

void Screen::OnHelp(HWND control) {
  const auto locator = resource_locator_;
  if (!locator) return;
  const std::wstring component = GetComponentNameAt(control);
  if (component.empty() && sub_screen_) {
    locator->ShowContextHelp(sub_screen_->GetName(), sub_screen_->GetComponentNameAt(control));
  } else {
    locator->ShowContextHelp(name_, component);
  }
}

void Screen::ShowHelp() {
  const std::wstring sub_screen_name = sub_screen_ ? sub_screen_->GetName() : std::wstring();
  if (const auto locator = resource_locator_) locator->ShowHelp(name_, sub_screen_name);
}

void Screen::OnDestroy() {
  SetSuspended(true);
  const ScopeExit resume([this] { SetSuspended(false); });
  ReleaseScreen();
}

void Screen::FollowContrastSetting() {
  if (!root_) return;
  if (IsHighContrast()) {
    root_->EnterHighContrast();
  } else {
    root_->LeaveHighContrast();
  }
}

void Screen::QueueInvalidRect(const RECT& rect, bool erase) {
  (erase ? erase_rects_ : plain_rects_).push_back(rect);
}

void Screen::InvalidateContainerAreas() {
  if (root_) root_->InvalidateContainerAreas();
}

void Screen::FlushInvalidRects() {
  // What is queued while painting waits for the next flush.
  const std::vector<RECT> plain = std::exchange(plain_rects_, {});
  const std::vector<RECT> erased = std::exchange(erase_rects_, {});
  // Each component of a new dialog queues its area, but a window that is not up yet will be painted whole.
  // This also keeps out the null window, which would mean every window on the desktop.
  if ((plain.empty() && erased.empty()) || !IsWindowVisible(window_)) return;
  for (const RECT& rect : plain) InvalidateRect(window_, &rect, FALSE);
  if (!plain.empty() && !erased.empty()) UpdateWindow(window_);
  for (const RECT& rect : erased) InvalidateRect(window_, &rect, TRUE);
}

void Screen::LockRedraw(bool /*lock*/) {
  redraw_locked_ = !redraw_locked_;
  LockWindowUpdate(redraw_locked_ ? window_ : nullptr);
}

void Screen::EnableThemeTexture() {
  theme_texture_ = true;
  if (window_) ThemeApi::EnableDialogTexture(window_);
}

std::wstring Screen::GetComponentNameAt(HWND child) const {
  return root_ ? root_->GetNameOfWindow(child) : std::wstring();
}

void Screen::AttachSubScreen(const std::shared_ptr<Screen>& child) {
  if (!sub_screen_) sub_screen_ = child;
}

void Screen::SetScreenComponentSet(const std::shared_ptr<ComponentSet>& set) {
  if (!screen_component_set_) screen_component_set_ = set;
}

void Screen::SetSharedComponentSet(const std::shared_ptr<ComponentSet>& set) {
  shared_component_set_ = set;
  if (sub_screen_) sub_screen_->SetSharedComponentSet(set);
  if (model_) model_->SetComponentSet(set);
}

void Screen::OpenScreen(const std::wstring& name) {
  SaveModel(true);
  if (const auto repository = repository_.lock()) {
    const auto model = model_;
    OpenScreenByName(name, MakeScreenParams(), GetOwnerForScreens(), model);
  }
}

bool Screen::Validate(bool show_messages) {
  if (const auto sub_screen = sub_screen_; sub_screen && !sub_screen->Validate(show_messages)) return false;
  const auto validator = validator_;
  return !validator || validator->Validate(show_messages);
}

void Screen::SaveModel(bool notify) {
  if (sub_screen_) sub_screen_->SaveModel(false);
  if (model_) model_->Apply(notify);
}

void Screen::ResetModel() {
  if (sub_screen_) sub_screen_->ResetModel();
  if (model_) model_->RestoreAllDefaults();
  if (root_) root_->ResetInput();
  NotifyPropertySheetChanged(window_);
}

void Screen::RestoreDefaults() {
  const auto model = model_;
  const auto selection = shortcut_binding_ ? shortcut_binding_->GetSelection() : nullptr;
  const auto defaults = selection ? selection->FindItem(Shortcut::kDefaultName) : nullptr;
  if (!model || !defaults) return;
  model->SetValues(defaults->GetSettings(), true);
  model->OnModelChanged(true, false);
  NotifyPropertySheetChanged(window_);
}

void Screen::SyncModel() {
  if (sub_screen_) sub_screen_->SyncModel();
  if (model_) model_->CheckModelChange();
}

void Screen::UpdateViews() {
  if (model_) model_->OnModelChanged(true, false);
}

void Screen::RefreshView() {
  if (root_) root_->RefreshView();
  if (sub_screen_) sub_screen_->RefreshView();
}

void Screen::DisableAll() {
  if (root_) {
    root_->SetDisabled(true);
    // Or the next change of the model would enable the components again.
    if (model_) model_->SetSuppressNotify(true);
  }
  if (sub_screen_) sub_screen_->DisableAll();
}

void Screen::ApplyPropertySheet() {
  PostPropertySheetApply(window_);
  NotifyPropertySheetUnchanged(window_);
}

}  // namespace vasko
