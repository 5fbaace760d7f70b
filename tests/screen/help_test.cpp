// The page that F1 and the Help button open, against a stand-in for the help viewer.
#include "common/system/driver_folders.h"
#include "common/system/module_instance.h"
#include "common/system/module_path.h"
#include "common/system/registry_util.h"
#include "common/util/guards.h"
#include "common/util/text.h"
#include "common/util/text_encoding.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/test_module.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

class HelpTest : public ScreenTest {
 protected:
  HelpTest() {
    SetModuleInstance(module.Get());
    opened.clear();
    AddDialog("main", R"(
      {"type": "Gui::PushButton::Pure", "name": "more", "params": {"width": 70}},
      {"type": "Gui::PushButton::Help", "name": "help", "params": {"y": 40, "width": 70}})");
  }
  ~HelpTest() override { SetModuleInstance(previous_module); }

  // Each topic gets a page of its own name.
  void SetTopics(const Texts& topics) {
    Json::Value& document = *Storage().GetDocument(L"gui/help", L"help") = Json::objectValue;
    for (const std::wstring& topic : topics) document[WideToUtf8(topic)] = WideToUtf8(topic);
  }

  // Opening help takes the best of the topics; without it the second best, and so on.
  void ExpectOrder(Texts topics, const Texts& never, const std::function<void()>& ask) {
    Texts expected;
    for (const std::wstring& topic : topics) expected.push_back(L"::" + topic);
    topics.insert(topics.end(), never.begin(), never.end());
    opened.clear();
    for (std::size_t taken = 0; taken <= expected.size(); ++taken) {
      SetTopics({topics.begin() + taken, topics.end()});
      ask();
    }
    EXPECT_EQ(opened, expected);
  }

  // Only a key that comes through the input queue turns into WM_HELP.
  static void PressF1On(HWND control) {
    const HWND window = GetAncestor(control, GA_ROOT);
    SetForegroundWindow(window);
    SetFocus(control);
    keybd_event(VK_F1, 0, 0, 0);
    keybd_event(VK_F1, 0, KEYEVENTF_KEYUP, 0);
    PumpMessages(window);
  }

  static HWND WINAPI Viewer(HWND window, const wchar_t* location, UINT command, DWORD_PTR data) {
    EXPECT_EQ(command, 0u);
    EXPECT_EQ(data, 0u);
    help_owner = window;
    opened.push_back(location);
    return nullptr;
  }

  static inline Texts opened;
  static inline HWND help_owner;
  std::wstring viewer_library;
  const HINSTANCE previous_module = GetModuleInstance();
  TestPrinter printer{host};
  TestModule module{"[ui_scope]\r\nUICore_DllName=coreui.v2.dll\r\n"};
  SwappedImport<decltype(GetProcAddress)> viewer{
      "GetProcAddress", [this](HMODULE library, const char* name) {
        if (IS_INTRESOURCE(name) || std::string_view(name) != "HtmlHelpW") return viewer.Real(library, name);
        viewer_library = ToLower(ModulePath::FileName(library));
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&Viewer));
      }};
};

TEST_F(HelpTest, F1PrefersTheTopicOfThisScreenAndExactTopicsToPatterns) {
  RunDialog(L"main", [&](HWND window) {
    ExpectOrder({L"main_more", L"more", L"m?in_*", L"main*", L"mo*"}, {L"main", L"mor?", L"other*"},
                [&] { PressF1On(FindControlByText(window, L"more")); });
    EXPECT_EQ(help_owner, window);
    const HWND nameless =
        CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 90, 50, 20, window, nullptr, nullptr, nullptr);
    ExpectOrder({L"main_", L"main*"}, {L"main", L"more"}, [&] { PressF1On(nameless); });
  });
}

TEST_F(HelpTest, TheHelpButtonOpensTheTopicOfTheScreen) {
  RunDialog(L"main", [&](HWND window) {
    ExpectOrder({L"main", L"ma*"}, {L"help", L"main_help"}, [&] { Click(GetDlgItem(window, IDHELP)); });
    EXPECT_TRUE(IsOpen(window));
  });
}

TEST_F(HelpTest, ASubScreenHasTopicsOfItsOwn) {
  AddDialog("framed", R"(
    {"type": "Gui::Frame", "name": "pane", "params": {"width": 200, "height": 100}},
    {"type": "Gui::PushButton::Help", "name": "help", "params": {"y": 140, "width": 70}})");
  AddLayout("pane", R"({"type": "Screen::SubScreen", "params": {}, "modules": [
    {"type": "Gui::PushButton::Pure", "name": "more", "params": {"width": 70}}]})");
  RunDialog(L"framed", [&](HWND window) {
    const HWND help = GetDlgItem(window, IDHELP);
    ExpectOrder({L"pane", L"framed", L"pa*", L"fr*"}, {}, [&] { Click(help); });
    ExpectOrder({L"pane_more", L"more"}, {L"framed_more"},
                [&] { PressF1On(FindControlByText(window, L"more")); });
    ExpectOrder({L"framed_help"}, {L"pane_help", L"pane_"}, [&] { PressF1On(help); });
  });
}

TEST_F(HelpTest, TheFileIsThatOfTheFirstLanguageThatHasOne) {
  WriteZip(module.RepositoryPath(), {{"help/de.chm", "de"}, {"help/en.chm", "en"}, {"help/.chm", "none"}});
  AddFile("gui/help/help.json", R"({"main": "/html/main.htm"})");
  const std::wstring folder = GetUserDriverFolder(printer.driver_name, L"_common", true) + L"dlz\\help\\";
  const struct {
    std::wstring language, alternate, file;
  } cases[] = {{L"de", L"en", folder + L"coreui_de.chm"},
               {L"fr", L"en", folder + L"coreui_en.chm"},
               {L"", L"de", folder + L"coreui_de.chm"},
               {L"fr", L"", L""}};
  OpenModeless(L"main");
  for (const auto& c : cases) {
    host.wordings.language = c.language;
    host.wordings.alternate_language = c.alternate;
    dialog->ShowHelp();
    EXPECT_EQ(std::exchange(opened, {}), Texts{c.file + L"::/html/main.htm"}) << c.language;
  }
  EXPECT_EQ(ReadWholeFile(folder + L"coreui_de.chm"), "de");

  host.withheld = "GetLangDB";
  dialog->ShowHelp();
  EXPECT_EQ(opened, Texts{});
}

TEST_F(HelpTest, TheViewerIsTheRegisteredOneElseTheSystems) {
  OpenModeless(L"main");
  SetTopics({L"main"});

  const std::wstring root = L"Software\\" + UniqueName(L"Classes");
  const std::wstring server = root + L"\\CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32";
  const ScopeExit remove([&] { RegistryUtil::DeleteKeyTree(HKEY_CURRENT_USER, root); });
  const struct {
    std::wstring registered, loaded;
  } cases[] = {{L"%SystemRoot%\\system32\\msimg32.dll", L"msimg32.dll"}, {L"C:\\gone.ocx", L"hhctrl.ocx"}};
  for (const auto& c : cases) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, server.c_str(), nullptr, REG_EXPAND_SZ, c.registered.c_str(),
                              (c.registered.size() + 1) * sizeof(wchar_t)),
              ERROR_SUCCESS);
    HKEY classes = nullptr;
    RegOpenKeyW(HKEY_CURRENT_USER, root.c_str(), &classes);
    RegOverridePredefKey(HKEY_CLASSES_ROOT, classes);
    dialog->ShowHelp();
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegCloseKey(classes);
    EXPECT_EQ(viewer_library, c.loaded);
  }
}

}  // namespace
}  // namespace vasko
