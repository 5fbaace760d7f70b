// The rules around the dialogs: which popups a job needs, what they show at first, and what is remembered.
#include <gtest/gtest.h>

#include "common/storage/compression.h"
#include "common/system/system_info.h"
#include "hook/popup/one_time.h"
#include "hook/popup/popup_controller.h"
#include "hook/popup/popup_item.h"
#include "hook/popup/vasko_storage.h"
#include "tests/support/swapped_import.h"
#include "tests/support/test_job.h"
#include "tests/support/test_module.h"

namespace vasko {
namespace {

using Values = std::map<std::wstring, std::wstring>;

// One user at one printer.
struct Setting {
  explicit Setting(const std::string& features, const Files& archive = PopupArchive(),
                   const char* base_features = kPopupFeatures)
      : host(base_features) {
    host.caps.Load(features);
    WriteZip(module.ArchivePath(), archive);
  }

  std::shared_ptr<PopupItem> Item() {
    return PopupItem::Create(module.Get(), &host.lock, &host.printer, store.get(), &host.databases);
  }
  Values Stored() { return ValuesOf(store->GetCurrentJobCode().value_or(Bytes())); }

  TestHost host;
  const TestPrinter printer{host};
  const TestModule module;
  const std::unique_ptr<VaskoStorageIF> store = VaskoStorageFactory::Create(
      {module.Get(), &host.lock, &host.protector, printer.driver_name, printer.directory_name, printer.name},
      StorageKind::Registry);
};

TEST(PopupRules, ThePlainFormOfAPopupHoldsOverTheUiForm) {
  Setting setting(R"({"popup_billingcode": "on", "ui_popup_billingcode": "on", "popup_usercode": "ON",
                      "popup_jobtype": "off", "ui_popup_jobtype": "on"})");
  EXPECT_EQ(setting.Item()->GetEnabledPopups(), (PopupNames{L"ui_popup_jobtype", L"popup_billingcode"}));
}

TEST(PopupRules, TheJobDecidesWhichPopupsItNeeds) {
  const struct {
    const char* features;
    const wchar_t* needed;
  } cases[] = {
      {"{}", L"jobtype usercode billingcode "},
      {R"({"jobtype": "saveoverlaydata"})", L"usercode billingcode "},
      {R"({"jobtype": "storeoverlaydata"})", L"usercode billingcode "},
      {R"({"jobtype": "documentserverrgb"})", L"jobtype usercode "},
      {R"({"userauthentication": "on"})", L"jobtype singlesignon authentications billingcode "},
      {R"({"userauthentication": "on", "rad": "on"})", L"jobtype billingcode "},
      {R"({"userauthentication": "on", "enableuserauthentication": "notsupport"})",
       L"jobtype usercode billingcode "},
  };
  for (const auto& c : cases) {
    Setting setting(c.features);
    PopupController controller(setting.module.Get(), &setting.host.lock, setting.store.get());
    controller.Init(&setting.host.printer, &setting.host.databases);
    std::wstring needed;
    for (const std::wstring kind :
         {L"jobtype", L"usercode", L"singlesignon", L"authentications", L"billingcode", L"userid"}) {
      if (controller.IsItemEnabled(L"ui_popup_" + kind)) needed += kind + L' ';
    }
    EXPECT_EQ(needed, c.needed) << c.features;
  }
}

// The popups that a job needs, of the five, when its printer has only these features.
std::wstring NeededWithOnly(const std::string& features) {
  Setting setting(features, PopupArchive(), "{}");
  PopupController controller(setting.module.Get(), &setting.host.lock, setting.store.get());
  controller.Init(&setting.host.printer, &setting.host.databases);
  std::wstring needed;
  for (const std::wstring kind :
       {L"jobtype", L"usercode", L"singlesignon", L"authentications", L"billingcode"}) {
    if (controller.IsItemEnabled(L"popup_" + kind)) needed += kind + L' ';
  }
  return needed;
}

TEST(PopupRules, ThreePopupsNeedTheirFeature) {
  const struct {
    const char* features;
    const wchar_t* needed;
  } cases[] = {
      {"{}", L""},
      {R"({"usercode": "", "billingcode": ""})", L"usercode billingcode "},
      {R"({"jobtype": "documentserver", "billingcode": ""})", L"jobtype "},
      {R"({"jobtype": "normal", "userauthentication": "on"})", L"jobtype singlesignon authentications "},
  };
  for (const auto& c : cases) EXPECT_EQ(NeededWithOnly(c.features), c.needed) << c.features;
}

TEST(PopupRules, APopupIsKnownByWhatFollowsItsPrefix) {
  Setting setting("{}");
  PopupController controller(setting.module.Get(), &setting.host.lock, setting.store.get());
  controller.Init(&setting.host.printer, &setting.host.databases);
  const struct {
    const wchar_t* name;
    bool enabled;
  } cases[] = {{L"popup_usercode", true},
               {L"ui_popup_usercode", true},
               {L"my_popup_usercode", true},
               {L"popup_ui_popup_usercode", true},
               {L"ui_popup_popup_usercode", false},
               {L"popup_usercode_onetime", false},
               {L"Popup_usercode", false},
               {L"usercode", false},
               {L"popup_", false}};
  for (const auto& c : cases) EXPECT_EQ(controller.IsItemEnabled(c.name), c.enabled) << c.name;
}

// A failed logon may count against the account, so the user's password is tried only where it matters.
TEST(PopupRules, TheCredentialsAreTriedOnlyWhenSignOnIsInForce) {
  int logons = 0;
  const SwappedImport<decltype(LogonUserW)> logon("LogonUserW", [&](auto...) {
    ++logons;
    return FALSE;
  });
  const struct {
    const char* features;
    int logons;
  } cases[] = {{R"({"userauthentication": "off"})", 0},
               {R"({"userauthentication": "on", "enableuserauthentication": "notsupport"})", 0},
               {R"({"userauthentication": "on", "rad": "on"})", 1}};
  for (const auto& c : cases) {
    Setting setting(c.features);
    setting.host.caps.Load(R"({"loginusername": "", "loginpassword": "secret"})");
    setting.host.caps[L"loginusername"].value = GetCurrentUserName();
    PopupController controller(setting.module.Get(), &setting.host.lock, setting.store.get());
    controller.Init(&setting.host.printer, &setting.host.databases);
    logons = 0;
    EXPECT_FALSE(controller.IsItemEnabled(L"popup_singlesignon")) << c.features;
    EXPECT_EQ(logons, c.logons) << c.features;
  }
}

TEST(PopupRules, BlankEmptiesAValueUnlessABuiltInRuleSaysOtherwise) {
  Setting setting(R"({"ui_popup_jobtype": "on", "ui_popup_password_display": "blank",
                      "ui_popup_filename_display": "blank", "popup_userid_display": "blank",
                      "popup_usercode": "on", "popup_usercode_display": "blank",
                      "popup_billingcode_display": "blank"})");
  const auto item = setting.Item();
  item->PrepareValues(item->GetEnabledPopups());
  EXPECT_EQ(setting.host.caps.requests,
            (std::vector<std::wstring>{L"SetValue usercode  1", L"SetValue documentserver_password  1",
                                       L"SetValue password  1", L"SetValue pdldataencrypt_password  1"}));
}

TEST(PopupRules, OnlyValuesWithTheStoreRuleYesTakeTheAnswer) {
  const struct {
    const char* features;
    const wchar_t* answered;
  } cases[] = {
      {R"({"popup_usercode": "on"})", L""},
      {R"({"popup_usercode": "on", "popup_usercode_store": "yes", "popup_userid_store": "yes"})",
       L"usercode "},
      {R"({"ui_popup_usercode": "on", "popup_usercode_store": "yes"})", L""},
      {R"({"ui_popup_usercode": "on", "ui_popup_usercode_store": "yes"})", L"usercode "},
      {R"({"ui_popup_singlesignon": "on"})", L"loginpassword loginusername "},
      {R"({"ui_popup_singlesignon": "on", "ui_popup_loginpassword_store": "no"})", L"loginusername "},
      {R"({"ui_popup_singlesignon": "on", "ui_popup_authentications": "on"})", L""},
      {R"({"ui_popup_authentications": "on", "ui_popup_authentications_onetime": "yes"})",
       L"loginpassword loginusername "},
      // The file name is no "jobcode" value here, and is stored all the same.
      {R"({"ui_popup_jobtype": "on", "ui_popup_jobtype_onetime": "yes", "filename": ""})", L"filename "},
  };
  for (const auto& c : cases) {
    Setting setting(c.features);
    const auto set_all = [&](const wchar_t* text) {
      for (const auto& [name, feature] : setting.host.caps.Features()) {
        if (feature.type == L"string" || name == L"filename") setting.host.caps[name].value = text;
      }
    };
    set_all(L"before");
    const auto item = setting.Item();
    set_all(L"answer");
    item->SaveValues(item->GetEnabledPopups());

    std::wstring answered;
    for (const auto& [name, value] : setting.Stored()) {
      if (value == L"answer") answered += name + L' ';
    }
    EXPECT_EQ(answered, c.answered) << c.features;
    EXPECT_EQ(setting.Stored()[L"billingcode"], L"before") << c.features;
  }
}

TEST(PopupRules, WithoutJobCodeValuesNothingIsStored) {
  Setting setting(R"({"popup_usercode": "on", "popup_usercode_store": "yes"})",
                  {{"metadata/config/stream_filter.json", R"({"other": ["usercode"]})"}});
  setting.Item()->SaveValues({L"popup_usercode"});
  EXPECT_EQ(setting.store->GetCurrentJobCode(), std::nullopt);
}

TEST(PopupRules, AOneTimePopupAsksUntilAllThatItNeedsIsStored) {
  Setting setting(R"({"popup_jobtype_onetime": "yes", "ui_popup_authentications_onetime": "yes",
                      "popup_usercode_onetime": "yes", "pdldataencrypt": "off",
                      "password": {"type": "string", "required": true},
                      "pdldataencrypt_password": {"type": "string", "required": true},
                      "loginusername": {"type": "string", "required": true}})");
  EXPECT_FALSE(OneTime::Create(setting.Item(), {L"popup_billingcode"}));
  const auto filter = OneTime::Create(setting.Item(), {L"popup_jobtype", L"popup_usercode",
                                                       L"ui_popup_authentications", L"popup_billingcode"});
  const struct {
    const wchar_t *popup, *encrypt;
    const char* stored;
    bool shown;
  } cases[] = {
      {L"popup_jobtype", L"off", R"({"userid": "u", "password": "p"})", false},
      {L"popup_jobtype", L"on", R"({"userid": "u", "password": "p"})", true},
      {L"popup_jobtype", L"on", R"({"userid": "u", "pdldataencrypt_password": "p"})", false},
      {L"popup_jobtype", L"off", R"({"userid": "u", "pdldataencrypt_password": "p"})", true},
      {L"popup_jobtype", L"off", R"({"userid": "", "password": "p"})", true},
      {L"ui_popup_authentications", L"off", R"({"loginusername": "u"})", false},
      {L"ui_popup_authentications", L"off", R"({"loginpassword": "p"})", true},
      {L"popup_usercode", L"off", R"({"usercode": "1"})", true},
      {L"popup_billingcode", L"off", R"({"billingcode": "1"})", true},
  };
  for (const auto& c : cases) {
    setting.host.caps[L"pdldataencrypt"].value = c.encrypt;
    setting.store->SetCurrentJobCode(CompressBytes(AsBytes(c.stored)).value());
    EXPECT_EQ(filter->IsToBeShown(c.popup), c.shown) << c.popup << ' ' << c.encrypt << ' ' << c.stored;
  }
}

}  // namespace
}  // namespace vasko
