// The two actions of a dialog that ask the user for a file name.
#include "common/host/borrowed.h"
#include "common/system/system_info.h"
#include "common/util/text.h"
#include "model/screen_model.h"
#include "screen/dialog.h"
#include "screen/driver_info_writer.h"
#include "screen/file_dialog.h"

namespace vasko {
namespace {

constexpr wchar_t kOverlayPathFeature[] = L"saveoverlaydata_filepath";

bool HasWordings(PrintDatabasesIF* databases) { return databases && databases->GetLangDB(); }

std::wstring WordingOr(PrintDatabasesIF* databases, const std::wstring& key, const std::wstring& fallback) {
  const std::wstring wording = ReadWording(databases, key);
  return wording.empty() ? fallback : wording;
}

}  // namespace

void Screen::Dialog::SaveOverlayData() {
  if (!HasWordings(databases_) || !model_) return;
  const NullableString stored = model_->GetValue(kOverlayPathFeature);
  if (!stored) return;

  const auto [folder, file] = SplitAtLast(*stored, L'\\');
  const std::wstring path =
      ShowFileDialog(FileDialogMode::Save, owner_,
                     WordingOr(databases_, L"saveoverlaydata_file_ppo", L"Overlay Data File (*.ppo)"),
                     SplitAtLast(file, L'.').first, L".ppo", folder.empty() ? GetDocumentsFolder() : folder);
  // The file dialog does not disable this one, which may have ended meanwhile.
  if (const auto model = model_; model && !path.empty() && outcome_ == Outcome::Open) {
    model->SetFeatureValue(kOverlayPathFeature, path, true);
  }
}

void Screen::Dialog::SaveDriverInfo() {
  if (!HasWordings(databases_)) return;
  // Made first, to hold on to the model while the file dialog runs its message loop.
  const DriverInfoWriter writer(driver_, databases_, host_lock_, driver_info_, model_, local_storage_);
  const std::wstring path =
      ShowFileDialog(FileDialogMode::Save, owner_,
                     WordingOr(databases_, L"driverinfo_file", L"Driver Information File(*.txt)"),
                     L"driver_info", L".txt", {});
  if (!path.empty()) writer.Write(path);
}

}  // namespace vasko
