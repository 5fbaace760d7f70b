// Opens the layouts and the storage of a job's dialogs, and runs one dialog over them.
#include "hook/popup/popup_dialog_model.h"

#include <new>
#include <stdexcept>

#include "common/host/borrowed.h"
#include "common/printer/driver_info.h"
#include "common/storage/extension_info.h"
#include "common/storage/local_storage.h"
#include "common/system/client_ini.h"
#include "common/system/system_info.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "container/di_container_repository.h"
#include "container/dil_loader.h"
#include "hook/popup/modal_owner.h"
#include "hook/popup/popups.h"
#include "model/component_set.h"
#include "model/string_feature_values.h"
#include "screen/builders/component_factories.h"

namespace vasko {
namespace {

std::shared_ptr<DllFile> LoadRichEdit() {
  const std::wstring folder = GetSystemFolder();
  if (folder.empty()) throw std::runtime_error("SystemDirectory NULL.");
  return MakeShared(DllFile::Create((folder + L"\\MSFTEDIT.dll").c_str(), /*defer=*/false));
}

// Null for an unknown popup, and on any failure.
std::shared_ptr<PopupDialog> CreatePopupDialog(const std::wstring& name, const ScreenParams& params,
                                               HWND owner) {
  const Popup* popup = FindPopup(name);
  if (!popup) return nullptr;
  return IgnoringErrors([&] {
    return MakeShared(popup->kind == PopupKind::SingleSignOn
                          ? new SingleSignOnPopupDialog(popup->layout, params, owner)
                          : new PopupDialog(popup->layout, params, owner));
  });
}

// The rest of the keystroke that ended a dialog must not reach the next one.
void DropPendingMessage() {
  MSG message;
  if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
  }
}

}  // namespace

std::unique_ptr<PopupDialogModel> PopupDialogModel::Create(HINSTANCE module, CriticalSectionLock* lock,
                                                           PrinterHandleIF* printer,
                                                           PrintDatabasesIF* databases) {
  if (!module || !lock || !printer || !databases) return nullptr;
  std::unique_ptr<PopupDialogModel> model(new (std::nothrow) PopupDialogModel(lock, printer, databases));
  if (model && !AtBoundary([&] { return model->Init(module); })) model.reset();
  return model;
}

bool PopupDialogModel::Init(HINSTANCE module) {
  rich_edit_ = LoadRichEdit();
  const std::wstring printer_name = CopyText(printer_->GetPrinterName());
  const std::wstring directory_name = GetPrinterDirectoryName(printer_, lock_);
  if (printer_name.empty() || directory_name.empty()) return false;

  driver_info_ = MakeShared(DriverInfo::Create(lock_, module, printer_));
  local_storage_ = MakeShared(
      LocalStorage::Create(printer_name, directory_name, GetModuleArchivePath(module, ArchiveKind::Module),
                           ExtensionInfo(module, kModuleArchiveTag).GetNames(), kModuleArchiveTag));
  repository_ = MakeShared(new DIContainerRepository(local_storage_, L"gui/layout"));
  repository_->AddLoader(MakeShared(new DilLoader(local_storage_, module, printer_, lock_, databases_)));
  RegisterComponentFactories(*repository_);
  component_set_ = MakeShared(new ComponentSet);
  string_values_ = MakeShared(new StringFeatureValues(databases_));
  return true;
}

PopupOutcome PopupDialogModel::RunDialog(const std::wstring& popup) const {
  // This and the owner stay outside the guard, where a processor fault cannot skip their destructors.
  std::shared_ptr<PopupDialog> dialog;
  PopupOutcome outcome;
  {
    const ModalOwner owner;
    outcome = AtBoundary(PopupOutcome::Failed, [&] {
      dialog = CreatePopupDialog(popup, MakeScreenParams(), owner.Get());
      if (!dialog) return PopupOutcome::Skipped;
      dialog->DoModal();
      return dialog->GetOutcome();
    });
  }
  AtBoundary(DropPendingMessage);
  return outcome;
}

bool PopupDialogModel::IsRightToLeft() const {
  const bool supported = ReadCapsValue(databases_->GetCapsDB(), L"rtl_language_support") == L"on";
  LangDB* wordings = databases_->GetLangDB();
  const std::wstring language = CopyText(wordings ? wordings->GetLanguage() : nullptr);
  return supported && (language == L"arabic" || language == L"Arabic");
}

ScreenParams PopupDialogModel::MakeScreenParams() const {
  return {.driver = printer_,
          .databases = databases_,
          .host_lock = lock_,
          .driver_info = driver_info_,
          .repository = repository_,
          .string_values = string_values_,
          .shared_component_set = component_set_,
          .local_storage = local_storage_,
          .right_to_left = IsRightToLeft()};
}

}  // namespace vasko
