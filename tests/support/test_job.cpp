// Installs the built library with a small set of layouts, and plays its host and its user.
#include "tests/support/test_job.h"

#include "common/storage/stream_access.h"
#include "common/system/registry_util.h"

namespace vasko {
namespace {

std::string Layout(const std::vector<std::string>& features) {
  std::string modules;
  int y = 10;
  for (const std::string& feature : features) {
    modules += R"({"type": "Gui::EditBox::Feature", "name": ")" + feature +
               R"(", "params": {"x": 10, "width": 200, "y": )" + std::to_string(y) + "}},";
    y += 30;
  }
  return R"({"type": "Screen::Dialog", "params": {"width": 240, "height": 120}, "modules": [)" + modules + R"(
    {"type": "Gui::PushButton::Ok", "name": "ok", "params": {"x": 10, "y": 80, "width": 90}},
    {"type": "Gui::PushButton::Cancel", "name": "cancel", "params": {"x": 120, "y": 80, "width": 90}}]})";
}

constexpr char kBillingCodeScript[] = R"(
  Qore.require("Qore.DIContainer")
  Qore.DIContainer.setup{type = "Screen::Dialog", params = {width = 240, height = 120}, modules = {
    {type = "Gui::EditBox::Feature", name = "billingcode", params = {x = 10, y = 10, width = 200}},
    {type = "Gui::PushButton::Ok", name = "ok", params = {x = 10, y = 80, width = 90}},
    {type = "Gui::PushButton::Cancel", name = "cancel", params = {x = 120, y = 80, width = 90}}}})";

}  // namespace

Files PopupArchive() {
  return {{"metadata/config/stream_filter.json", R"({"jobcode": ["userid", "password", "usercode",
              "loginusername", "loginpassword", "billingcode"], "other": ["jobtype"]})"},
          {"gui/layout/dialog_jobtype_popup.dij", Layout({"userid", "password"})},
          {"gui/layout/dialog_usercode.dij", Layout({"usercode"})},
          {"gui/layout/dialog_authentication.dij", Layout({"loginusername", "loginpassword"})},
          {"gui/layout/dialog_billingcode.dil", kBillingCodeScript}};
}

const char kPopupFeatures[] = R"({
  "jobtype": {"type": "pickone", "options": ["normal", "documentserver", "saveoverlaydata"]},
  "userid": {"type": "string", "max": 32},
  "password": {"type": "string", "max": 32},
  "usercode": {"type": "string", "max": 32},
  "loginusername": {"type": "string", "max": 32},
  "loginpassword": {"type": "string", "max": 32},
  "billingcode": {"type": "string", "max": 32}})";

TestDriver::TestDriver(const Files& archive, const std::string& more_ini)
    : library(InstallLibrary(folder, archive, more_ini)) {}

TestJob::TestJob(const TestDriver& driver, const std::string& features)
    : host(kPopupFeatures), hook(driver.library, host) {
  host.caps.Load(features);
}

HookStatus TestJob::Start(const DialogSteps& steps) {
  shown.clear();
  HookStatus status = {};
  WithModalDialogs([&] { status = hook.Deliver(kStartDocPre); },
                   [&](HWND dialog) {
                     shown.push_back(TextOf(dialog));
                     steps(dialog);
                   });
  return status;
}

std::map<std::wstring, std::wstring> TestJob::Remembered() {
  const auto stored = RegistryUtil::ReadBinary(
      HKEY_CURRENT_USER, L"SOFTWARE\\QORVA\\JOBCODEv2\\" + printer.driver_name, printer.directory_name);
  return ValuesOf(stored ? host.protector.Unprotect(*stored) : Bytes());
}

void PressOk(HWND dialog) { Click(GetDlgItem(dialog, IDOK)); }

DialogSteps AnswerWith(std::map<std::wstring, std::vector<std::wstring>> texts) {
  return [texts = std::move(texts)](HWND dialog) mutable {
    std::size_t index = 0;
    for (const std::wstring& text : texts[TextOf(dialog)])
      RetypeText(FindControl(dialog, L"Edit", index++), text);
    PressOk(dialog);
  };
}

std::map<std::wstring, std::wstring> ValuesOf(Bytes block) {
  std::map<std::wstring, std::wstring> values;
  if (const auto reader = StreamAccess::Create(&block)) {
    for (const std::wstring& name : reader->GetNames()) values[name] = reader->GetString(name);
  }
  return values;
}

}  // namespace vasko
