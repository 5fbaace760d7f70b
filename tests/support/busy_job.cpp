// The layouts of the busy job, and a user who takes its dialogs as they come.
#include "tests/support/busy_job.h"

#include <gtest/gtest.h>

#include "common/system/driver_folders.h"
#include "tests/support/bmp_file.h"

namespace vasko {
namespace {

constexpr char kJobTypeLayout[] = R"({"type": "Screen::Dialog", "params": {"width": 300, "height": 240},
  "modules": [
  {"type": "Gui::EditBox::Feature", "name": "userid", "params": {"x": 60, "y": 20, "width": 120}},
  {"type": "Gui::ComboBox::Feature", "name": "paper", "params": {"x": 60, "y": 60, "width": 120,
    "icon": {"x": 10, "y": 60, "width": 20, "height": 20}}},
  {"type": "Gui::Image", "name": "logo", "params": {"x": 220, "y": 20, "width": 20, "height": 20}},
  {"type": "Control::DisplaySwitch", "name": "switch",
   "params": {"target": "paper", "members": {"card": "module::logo"}}},
  {"type": "Gui::Frame", "name": "details", "params": {"x": 10, "y": 110, "width": 260, "height": 80}},
  {"type": "Gui::PushButton::Ok", "name": "ok", "params": {"x": 10, "y": 205, "width": 90}}]})";

constexpr char kDetailsLayout[] = R"({"type": "Screen::SubScreen", "modules": [
  {"type": "Gui::SpinBox::Feature", "name": "copies", "params": {"x": 30, "y": 20, "width": 80}}]})";

constexpr char kBalloonLayout[] = R"({"type": "Screen::Dialog", "params": {"width": 220, "height": 80},
  "modules": [{"type": "Gui::Text::Util::Enumerate", "name": "reasons", "params": {"x": 10, "y": 10,
    "width": 200, "height": 60, "items_uri": "temp:.balloon_message", "refer_wordings": false}}]})";

constexpr char kBillingCodeScript[] = R"(
  Qore.require("Qore.DIContainer")
  Qore.require("Qore.CapsDB")
  local top = #Qore.CapsDB.get_pickone_element_list("paper") * 10
  Qore.DIContainer.setup{type = "Screen::Dialog", params = {width = 240, height = 120}, modules = {
    {type = "Gui::EditBox::Feature", name = "billingcode", params = {x = 30, y = top, width = 180}},
    {type = "Gui::PushButton::Ok", name = "ok", params = {x = 10, y = 80, width = 90}}}})";

// By message: another thread's dialog may take the focus and the mouse at any time.
void Notify(HWND control, WORD code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

// As one change, which arrives whole or not at all.
void Paste(HWND edit, const std::wstring& text) {
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void WorkPopup(HWND dialog, const std::wstring& answer) {
  for (const HWND edit : FindControls(dialog, L"Edit")) {
    if (TextOf(edit) == L"old") Paste(edit, answer);
    if (TextOf(edit) == L"1") RetypeText(edit, L"2");
  }
  for (const HWND list : FindControls(dialog, L"ComboBox")) {
    SendMessageW(list, CB_SETCURSEL, 1, 0);
    Notify(list, CBN_SELCHANGE);
  }
  PumpMessages(dialog);
  const HWND ok = GetDlgItem(dialog, IDOK);
  for (const HWND balloon : FindControls(dialog, L"Button")) {
    if (balloon == ok || !IsWindowVisible(balloon)) continue;
    WithModalDialogs([&] { Notify(balloon, BN_CLICKED); }, [](HWND) {});
  }
  if (ok) Notify(ok, BN_CLICKED);
}

}  // namespace

Files BusyArchive() {
  return {{"metadata/config/stream_filter.json", R"({"jobcode": ["userid", "password", "billingcode"]})"},
          {"gui/layout/dialog_jobtype_popup.dij", kJobTypeLayout},
          {"gui/layout/details.dij", kDetailsLayout},
          {"gui/layout/dialog_balloon.dij", kBalloonLayout},
          {"gui/layout/dialog_billingcode.dil", kBillingCodeScript},
          {"gui/img/balloon.bmp", BmpFile(kRed)},
          {"gui/img/logo.bmp", BmpFile(kBlue)},
          {"gui/img/paper_plain.bmp", BmpFile(kGreen)},
          {"gui/img/paper_card.bmp", BmpFile(kBlue)}};
}

// The one-time rule has the stored job code read. No password is ever stored, so the popup always comes.
const char kBusyFeatures[] = R"({
  "popup_jobtype": "on", "popup_jobtype_onetime": "yes", "popup_userid_store": "yes",
  "popup_billingcode": "on", "popup_billingcode_store": "yes",
  "password": {"type": "string", "max": 32, "required": true},
  "paper": {"type": "pickone", "options": ["plain", "card"]},
  "copies": {"type": "range", "min": 1, "max": 9, "disabled_when": [[["paper", "==", "card"]]]}})";

HookStatus PrintBusyJob(sample::Host& host, const sample::ActiveHook& hook, const std::wstring& answer,
                        const DialogSteps& first) {
  host.caps[L"userid"].value = host.caps[L"billingcode"].value = L"old";
  host.caps[L"paper"].value = L"plain";
  host.caps[L"copies"].value = L"1";
  HookStatus status = {};
  WithModalDialogs([&] { status = hook.Deliver(kStartDocPre); },
                   [&](HWND dialog) {
                     if (first) first(dialog);
                     WorkPopup(dialog, answer);
                   });
  if (status == HookStatus::GoOn) status = hook.Deliver(kStartDocPost);
  // The host's own notes must not look like a leak.
  host.caps.requests.clear();
  host.job_values.removed.clear();
  return status;
}

std::map<std::wstring, std::wstring> BusyJobCode(const std::wstring& answer) {
  return {{L"userid", answer}, {L"password", L""}, {L"billingcode", answer}};
}

void BusyJob::ExpectToWork(const std::wstring& answer) {
  EXPECT_EQ(Print(answer), HookStatus::GoOn);
  EXPECT_EQ(host.caps[L"paper"].value, L"card");
  EXPECT_EQ(Remembered(), BusyJobCode(answer));
}

std::vector<std::wstring> BusyJob::CacheFolders() const {
  return {GetUserDriverFolder(printer.driver_name, kCommonFolderName, /*no_user=*/true),
          GetUserDriverFolder(printer.name, kCommonFolderName, /*no_user=*/true)};
}

void BusyJob::RemoveCaches() const {
  for (const std::wstring& folder : CacheFolders()) RemoveTree(folder);
}

}  // namespace vasko
