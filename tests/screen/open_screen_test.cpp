// Dialogs and plug-in screens that a dialog opens by name.
#include "screen/open_screen.h"

#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

// Holds what a component would show of the features.
class Display : public Coordinator {
 public:
  explicit Display(std::shared_ptr<ScreenModel> model) : Coordinator(L"", std::move(model), nullptr) {}

  std::wstring GetClassName() const override { return L"Display"; }
  // Each call starts the list afresh, so the list holds the state of the latest change alone. The
  // order sides, pin, user is the order of every expected list below.
  void OnModelChanged() override {
    shown.clear();
    for (const wchar_t* name : {L"sides", L"pin", L"user"})
      shown.push_back(Model()->GetFeature(name)->current_value);
  }

  Texts shown;
};

class OpenScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The locked "user" feature makes the host refuse a value, while "pin" starts at 1234, so a
    // later value shows who changed it.
    host.caps.Load(R"({"sides": {"type": "pickone", "options": ["one", "two"]},
                       "pin": {"type": "string", "value": "1234"},
                       "user": {"type": "string", "locked": true}})");
    AddDialog("main", R"({"type": "Gui::StaticText", "name": "hello", "params": {"width": 80}})");
    // Set before the window opens, because the tests expect both a nested dialog and a plug-in to
    // take over the mirrored layout.
    right_to_left = true;
    window = OpenModeless(L"main");
    ScreenModel& model = *dialog->Model();
    model.RegisterFeature(L"pin", true);
    model.RegisterFeature(L"user", true);
    display = std::make_shared<Display>(model.shared_from_this());
    display->Register();
    // The host refuses this one, so the screen alone knows it.
    model.SetFeatureValue(L"user", L"typed", false);
  }

  HWND window = nullptr;
  std::shared_ptr<Display> display;
};

TEST_F(OpenScreenTest, TheOpenerShowsWhatANestedDialogChanged) {
  // This value is typed in the opener only. The nested steps find it at the host, so it has to
  // arrive there before the second dialog runs.
  dialog->Model()->SetFeatureValue(L"pin", L"5678", false);
  WithModalDialog([&] { dialog->OpenScreen(L"detail"); },
                  [&](HWND nested) {
                    EXPECT_EQ(GetWindow(nested, GW_OWNER), window);
                    EXPECT_TRUE(GetWindowLongW(nested, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
                    EXPECT_EQ(HostValue(L"pin"), L"5678");
                    // Changes the host behind the opener's back. The opener can show "two" only if
                    // it reads the host again once the nested dialog has closed.
                    host.caps[L"sides"].value = L"two";
                    static_cast<Screen*>(Screen::FromWindow(nested))->OnOk();
                  });
  EXPECT_EQ(display->shown, (Texts{L"two", L"5678", L"typed"}));
}

TEST_F(OpenScreenTest, TheOpenerShowsWhatAPlugInChangedAndKeepsItsOtherTyping) {
  host.plugins.screen = [&](HWND plugin_owner, PrintDatabasesIF* databases, bool mirrored) {
    EXPECT_EQ(plugin_owner, window);
    EXPECT_TRUE(mirrored);
    // Both features change at the host, yet "typed" must survive in the opener, since the plug-in
    // did not touch "user".
    databases->GetCapsDB()->SetMultiple(LR"({"sides": "two", "pin": "0000"})");
  };
  dialog->OpenScreen(L"plugin::stamp.dll::edit");
  EXPECT_EQ(host.plugins.requests, (Texts{L"Load stamp.dll", L"Run stamp.dll edit", L"Unload stamp.dll"}));
  EXPECT_EQ(display->shown, (Texts{L"two", L"0000", L"typed"}));
}

TEST_F(OpenScreenTest, OnlyOneOrTwoPartsAfterThePrefixNameAPlugIn) {
  // Each of these opens as an ordinary dialog titled with the full name: the separator is missing,
  // a part is empty, a single colon is left in a part, or there are three parts.
  for (const wchar_t* name : {L"plugin", L"plugin:a", L"plugin::", L"plugin::a::", L"plugin::a:b",
                              L"plugin:::a", L"plugin::a::b::c"}) {
    WithModalDialog([&] { dialog->OpenScreen(name); }, [&](HWND nested) { EXPECT_EQ(TextOf(nested), name); });
  }
  // With one part the second is passed on empty, which is why the recorded request "Run a " ends
  // in a space. The call for "b" adds no request, because the plug-in host is withheld by then.
  dialog->OpenScreen(L"plugin::a");
  host.withheld = "GetPluginHost";
  dialog->OpenScreen(L"plugin::b");
  EXPECT_EQ(host.plugins.requests, (Texts{L"Load a", L"Run a ", L"Unload a"}));
}

TEST_F(OpenScreenTest, ALayoutOpenedOverItselfLeavesTheOpenersComponentsAlone) {
  // The nested window gets no controls, because the opener's components already hold the names of
  // this layout. The checks after it prove that closing the nested one did not unregister them.
  WithModalDialog([&] { dialog->OpenScreen(L"main"); },
                  [](HWND nested) { EXPECT_TRUE(FindControls(nested).empty()); });
  EXPECT_EQ(dialog->GetComponentNameAt(FindControl(window, L"Static")), L"hello");
  EXPECT_TRUE(Repository().GetContainer(L"main")->Get<Screen>(L"screen") == dialog);
}

}  // namespace
}  // namespace vasko
