// The driver-information export and the choice of an overlay file, against a stand-in for the file dialog.
#include "common/util/win32.h"

#include <commdlg.h>
#include <winspool.h>

#include "common/printer/driver_info.h"
#include "common/system/file_util.h"
#include "common/system/file_version.h"
#include "common/system/system_info.h"
#include "common/util/text_encoding.h"
#include "screen/file_dialog.h"
#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

constexpr DWORD kSaveFlags = 0x800E;
constexpr DWORD kOpenFlags = 0x180C;

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\r\n";
  return text;
}

class DialogFilesTest : public ScreenTest {
 protected:
  BOOL Choose(OPENFILENAMEW* request) {
    const wchar_t* pattern = request->lpstrFilter + wcslen(request->lpstrFilter) + 1;
    EXPECT_EQ(pattern[wcslen(pattern) + 1], 0);
    asked = {request->lpstrFilter, pattern, request->lpstrFile, request->lpstrDefExt,
             request->lpstrInitialDir};
    flags = request->Flags;
    if (meanwhile) meanwhile();
    lstrcpynW(request->lpstrFile, choice.c_str(), request->nMaxFile);
    return !choice.empty();
  }

  void Open() {
    const std::shared_ptr<DriverInfo> info = DriverInfo::Create(&host.lock, nullptr, &host.printer);
    ScreenParams params = JobParams();
    params.driver_info = info;
    dialog = std::make_shared<TestDialog>(L"main", params, nullptr);
    dialog->Create();
  }

  // The report from `first` on.
  std::string Export(const std::string& first) {
    choice = folder.Path(L"report.txt");
    dialog->SaveDriverInfo();
    const std::string report = ReadWholeFile(choice).value_or("");
    return first.empty() ? report : report.substr(std::min(report.find(first), report.size()));
  }

  TestPrinter printer{host};
  ScratchFolder folder;
  // Description, pattern, file, extension and folder.
  Texts asked;
  DWORD flags = 0;
  // Empty cancels.
  std::wstring choice;
  std::function<void()> meanwhile;
  SwappedImport<decltype(GetSaveFileNameW)> save{"GetSaveFileNameW", [this](auto* r) { return Choose(r); }};
};

TEST_F(DialogFilesTest, TheReportIsExactAndHoldsNoPrivateFeature) {
  sample::WritePrinterText(printer.name, L"common_scope::DriverProductVersion", L"3.1.4");
  AddFile("gui/main/fixed_settings.json", R"({"private_features": ["password", "btn_finisher"]})");
  host.caps.Load(R"({
    "a_sides": {"type": "pickone", "options": ["two"]},
    "b_tone": {"type": "pickone", "options": ["on"]},
    "btn_finisher": {"type": "pickone", "options": ["sr1"], "installable": true},
    "c_margin": {"type": "range", "max": 999, "decimals": 1, "value": "-150"},
    "d_scale": {"type": "range", "max": 999, "value": "1e2"},
    "e_user": {"type": "string", "value": "old"},
    "f_trays": {"type": "table", "columns": "tray:size", "value": "t1:a4:extra;t2:on;t3"},
    "g_model": "MX 5",
    "h_other": {"type": "novel", "value": "1"},
    "ok_btn_x": "1",
    "password": {"type": "string", "value": "hunter2"}})");
  host.wordings.Load(R"({"a_sides": "Two\nsides: &S", "a_sides_two": "Both", "two": "2", "on": "On",
                         "b_tone": ":a:b", "size_a4": "A4"})");
  const SwappedImport<decltype(GetVersionExW)> os("GetVersionExW", [](OSVERSIONINFOW* info) {
    EXPECT_EQ(info->dwOSVersionInfoSize, 284u);
    *reinterpret_cast<OSVERSIONINFOEXW*>(info) = {284, 6, 1, 7601, 2, L"Service Pack 1", 4, 5, 0x1a0, 3, 0};
    return TRUE;
  });
  Open();
  dialog->Model()->RegisterFeature(L"e_user", true);
  dialog->Model()->SetFeatureValue(L"e_user", L"J\u00f6 \"x\" \xD83D", false);
  Storage().GetDocument(L"gui/main", L"fixed_settings")->clear();

  // clang-format off
  EXPECT_EQ(Export(""), Lines({
      "[OS Version]", "",
      "OSVERSIONINFOEX", "  dwMajorVersion : 6", "  dwMinorVersion : 1", "  dwBuildNumber : 7601",
      "  dwPlatformId : 2", "  szCSDVersio : Service Pack 1", "  wServicePackMajor : 4",
      "  wServicePackMinor : 5", "  wSuiteMask : 0x000001a0", "  wProductType : 3", "",
      "[Driver Configuration]", "", "DriverVersion : 3.1.4", "", "Platform : x86", "",
      "[Options]", "",
      "btn_finisher <> :", "  sr1 <>", "",
      "[Features]", "",
      "a_sides <Two\r\nsides> :", "  two <Both>", "",
      "b_tone <:a:b> :", "  on <On>", "",
      "c_margin <> :", "  -150 <-15.0>", "",
      "d_scale <> :", "  1e2 <>", "",
      "e_user <> :", "  \"J\xC3\xB6 \"x\" \xEF\xBF\xBD\"", "",
      "f_trays <> :", "  t1 <t1>, a4 <A4>, ", "  t2 <t2>, on <On>, ", "  t3 <t3>, ", "",
      "g_model <> :", "  MX 5", "",
      "h_other <> :", "",
      "[Extensions]"}));
  // clang-format on
  EXPECT_EQ(asked, (Texts{L"Driver Information File(*.txt)", L"*.txt", L"driver_info.txt", L"txt",
                          GetDesktopFolder()}));
  EXPECT_EQ(flags, kSaveFlags);
}

TEST_F(DialogFilesTest, TheReportListsTheDriversFilesWithVersionAndDate) {
  std::wstring library = GetSystemFolder() + L"\\kernel32.dll";
  std::wstring data = folder.Write(L"data.cfz", "data");
  FileUtil::SetTimes(data, {2020, 5, 17, 10, 30, 0});
  std::wstring help = L"gone.chm";
  std::wstring dependent = data + L'\0' + library + L'\0';
  const SwappedImport<decltype(GetPrinterDriverW)> spooler(
      "GetPrinterDriverW", [&](HANDLE, wchar_t*, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
        EXPECT_EQ(level, 3u);
        *needed = sizeof(DRIVER_INFO_3W);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        if (size < *needed) return FALSE;
        *reinterpret_cast<DRIVER_INFO_3W*>(buffer) = {
            3, {}, {}, library.data(), data.data(), library.data(), help.data(), dependent.data(), {}, {}};
        return TRUE;
      });
  Open();

  const auto date = [](const std::wstring& path) {
    return "  Date : " + WideToUtf8(FileUtil::GetLocalWriteTime(path).ToText());
  };
  const std::string version = WideToUtf8(FileVersion::Create(library)->GetString(L"FileVersion"));
  const std::string library_entry = Lines({"kernel32.dll", "  FileVersion : " + version, date(library), ""});
  const std::string data_entry = Lines({"data.cfz", date(data), ""});
  EXPECT_EQ(Export("Platform :"), Lines({"Platform : x86", ""}) + library_entry + data_entry + library_entry +
                                      Lines({"gone.chm", date(help), ""}) + data_entry + library_entry +
                                      Lines({"[Options]", "", "[Features]", "", "[Extensions]"}));
}

TEST_F(DialogFilesTest, TheOverlayChoiceStartsFromTheStoredPathAndReplacesIt) {
  host.caps.Load(R"({"saveoverlaydata_filepath": {"type": "string", "max": 999}})");
  const struct {
    std::wstring stored, file, folder;
  } cases[] = {{L"C:\\my.forms\\head.v2.dat", L"head.v2.ppo", L"C:\\my.forms"},
               {L"C:\\forms\\" + std::wstring(256, L'n'), L"*.ppo", L"C:\\forms"},
               {L"forms", L"*.ppo", L"forms"},
               {L"", L"*.ppo", GetDocumentsFolder()}};
  Open();
  for (const auto& c : cases) {
    host.caps[L"saveoverlaydata_filepath"].value = c.stored;
    dialog->SaveOverlayData();
    EXPECT_EQ(asked, (Texts{L"Overlay Data File (*.ppo)", L"*.ppo", c.file, L"ppo", c.folder}));
    EXPECT_EQ(HostValue(L"saveoverlaydata_filepath"), c.stored);
  }

  host.wordings.texts[L"saveoverlaydata_file_ppo"] = L"Forms";
  choice = L"C:\\new.ppo";
  dialog->SaveOverlayData();
  EXPECT_EQ(asked[0], L"Forms");
  EXPECT_EQ(HostValue(L"saveoverlaydata_filepath"), L"C:\\new.ppo");

  choice = L"C:\\late.ppo";
  meanwhile = [&] { dialog->Close(); };
  dialog->SaveOverlayData();
  EXPECT_EQ(HostValue(L"saveoverlaydata_filepath"), L"C:\\new.ppo");
}

TEST_F(DialogFilesTest, NothingIsAskedWithoutTheFeatureOrTheWordings) {
  Open();
  dialog->SaveOverlayData();
  host.withheld = "GetLangDB";
  dialog->SaveDriverInfo();
  EXPECT_EQ(asked, Texts{});
}

TEST_F(DialogFilesTest, LongTextsOverrunNoBuffer) {
  const SwappedImport<decltype(GetOpenFileNameW), 1> open("GetOpenFileNameW",
                                                          [this](auto* r) { return Choose(r); });
  const std::wstring text(5000, L'x');
  choice = L"C:\\chosen";
  EXPECT_EQ(ShowFileDialog(FileDialogMode::Open, nullptr, text, L"name", L".." + text, text), choice);
  EXPECT_EQ(asked, (Texts{text, L"*." + text, (L"name." + text).substr(0, 2047), text, text}));
  EXPECT_EQ(flags, kOpenFlags);
}

}  // namespace
}  // namespace vasko
