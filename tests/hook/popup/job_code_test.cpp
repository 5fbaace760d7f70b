// The first job code of a user, from a stand-in job-code library.
#include <gtest/gtest.h>

#include "common/storage/compression.h"
#include "common/system/registry_util.h"
#include "hook/popup/job_code_accessor.h"
#include "hook/popup/job_code_wrapper.h"
#include "hook/popup/vasko_storage.h"
#include "tests/hook/popup/job_code_dll.h"
#include "tests/support/test_job.h"
#include "tests/support/test_module.h"

namespace vasko {
namespace {

constexpr wchar_t kUserCodeKey[] = L"Software\\QORVA\\JOBCODE\\JCUserCode";

class JobCodeTest : public testing::Test {
 protected:
  JobCodeTest() {
    CopyFileW((ProgramFolder() + L"job_code.dll").c_str(), path.c_str(), FALSE);
    library = DllFile::Create(path.c_str(), /*defer=*/false);
    library->GetProc<void(WINAPI*)(JobCodeScript*)>("Follow")(&script);
    SetIni(L"JobCode_DllName", L"codes.dll");
    sample::WritePrinterText(printer.name, L"GR_SECONDARY_DLL_NAME", L"any");
    RegistryUtil::WriteBinary(HKEY_CURRENT_USER, kUserCodeKey, printer.name, AsBytes("4321"));
  }
  ~JobCodeTest() override {
    RegistryUtil::DeleteValue(HKEY_CURRENT_USER, kUserCodeKey, printer.name);
    library.reset();
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr) << "The library is still loaded";
  }

  void SetIni(const wchar_t* key, const wchar_t* value) {
    WritePrivateProfileStringW(L"common_scope", key, value, module.Folder().Path(L"testcl.ini").c_str());
  }
  std::optional<Bytes> Execute() {
    calls.clear();
    return JobCodeAccessor::Execute(module.Get(), &host.lock, printer.name);
  }
  std::map<std::wstring, std::wstring> Values() { return ValuesOf(Execute().value_or(Bytes())); }

  TestHost host;
  const TestPrinter printer;
  const TestModule module;
  const std::wstring path = module.Folder().Path(L"codes.dll");
  std::unique_ptr<DllFile> library;

  std::map<DWORD, const wchar_t*> items = {{2, L"Zo\u00EB"}, {3, L"p\"w"}, {4, L"id"},      {5, L"job\"box"},
                                           {8, L"boxpw"},    {9, L"ann"},  {10, L"secret"}, {16, L"dept"}};
  std::string calls;
  std::string refused;
  std::string faulting;
  JobCodeScript script = {.called =
                              [this](const char* call) {
                                calls += std::string(call) + "; ";
                                if (call == faulting) ProcessorFault();
                                return call == refused;
                              },
                          .opened = [this](const wchar_t* name) { EXPECT_EQ(name, printer.name); },
                          .item =
                              [this](DWORD item) {
                                EXPECT_TRUE(host.IsLockHeld());
                                if (faulting == "receive") ProcessorFault();
                                return items[item];
                              },
                          .parameter = {}};
};

TEST_F(JobCodeTest, AUserWithNothingStoredGetsTheLibrarysValues) {
  const auto store = VaskoStorageFactory::Create(
      {module.Get(), &host.lock, &host.protector, printer.driver_name, L"Dir1", printer.name},
      StorageKind::Registry);
  EXPECT_EQ(AsText(DecompressBytes(store->GetCurrentJobCode().value()).value()),
            R"({"loginpassword":"secret","loginusername":"ann","usercode":"1234","billingcode":"dept",)"
            R"("password":"p\"w","documentserver_password":"boxpw","documentserver_filename":"box",)"
            "\"userid\":\"id\",\"username\":\"Zo\xC3\xAB\","
            R"("documentserver_folderpassword":"","filename":"job"})");

  // A printer that last stored under another directory has nothing to take over from the library.
  RegistryUtil::WriteString(HKEY_CURRENT_USER, L"SOFTWARE\\QORVA\\JOBCODEv2\\" + printer.driver_name,
                            L"printer_icon_code::" + printer.name, L"Dir0");
  calls.clear();
  EXPECT_EQ(store->GetCurrentJobCode(), std::nullopt);
  EXPECT_EQ(calls, "");
}

TEST_F(JobCodeTest, AMissingItemIsEmptyAndOneFileNameServesTwice) {
  items[9] = nullptr;
  items[5] = L"both";
  auto values = Values();
  EXPECT_EQ(values.at(L"loginusername"), L"");
  EXPECT_EQ(values[L"loginpassword"], L"secret");
  EXPECT_EQ(values[L"filename"], L"both");
  EXPECT_EQ(values[L"documentserver_filename"], L"both");
}

TEST_F(JobCodeTest, GivesEverythingBackHoweverTheLibraryFails) {
  const std::string get = "get items; get decoding; ";
  const std::string dispose = "dispose decoding; dispose items; ";
  const std::string all = get + "open; make context; decode; release context; close; " + dispose;
  const struct {
    const char *refused, *faulting;
    std::string calls;
    // Null: there is no job code.
    const wchar_t *user_id, *user_code;
  } cases[] = {
      {"", "", all, L"id", L"1234"},
      {"get items", "", get + "dispose decoding; ", L"", L""},
      {"open", "", get + "open; dispose items; dispose decoding; ", L"", L""},
      {"make context", "", get + "open; make context; close; " + dispose, L"id", L""},
      {"decode", "", all, L"id", L""},
      {"", "decode", all, L"id", L""},
      {"", "close", all, L"id", L"1234"},
      {"", "open", get + "open; " + dispose, nullptr, nullptr},
      {"", "receive", get + "open; close; " + dispose, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("refused: ") + c.refused + ", faulting: " + c.faulting);
    refused = c.refused;
    faulting = c.faulting;
    auto values = Values();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(values.size(), c.user_id ? 11u : 0u);
    if (!c.user_id) continue;
    EXPECT_EQ(values[L"userid"], c.user_id);
    EXPECT_EQ(values[L"usercode"], c.user_code);
  }
}

TEST_F(JobCodeTest, NeedsThePrintersLeaveAndAName) {
  const TestPrinter without_leave;
  EXPECT_FALSE(JobCodeAccessor::Execute(module.Get(), &host.lock, without_leave.name));
  EXPECT_FALSE(JobCodeAccessor::Execute(module.Get(), &host.lock, L"No such printer"));
  sample::WritePrinterData(printer.name, L"GR_SECONDARY_DLL_NAME", REG_BINARY, {});
  EXPECT_FALSE(Execute()) << "An empty value allows no library";
  sample::WritePrinterText(printer.name, L"GR_SECONDARY_DLL_NAME", L"any");
  SetIni(L"JobCode_DllName", nullptr);
  EXPECT_FALSE(Execute());

  SetIni(L"JobCode_DllName", L"missing.dll");
  const auto values = Values();
  EXPECT_EQ(values.size(), 11u);
  for (const auto& [name, value] : values) EXPECT_EQ(value, L"") << name;
}

TEST_F(JobCodeTest, TakesTheKeyFromTheClientIni) {
  const std::string zeros(15, '\0');
  const std::pair<const wchar_t*, std::string> cases[] = {
      {L"4142434445464748494a4B4c4D4eFF", "ABCDEFGHIJKLMN\xFF"},
      {nullptr, zeros},
      {L"4142434445464748494a4B4c4D4e", zeros},
      {L"4142434445464748494a4B4c4D4eFF00", zeros},
      {L"4142434445464748494a4B4c4D4eFg", zeros}};
  for (const auto& [text, key] : cases) {
    SetIni(L"JobCode_Parameter", text);
    script.parameter[0] = '?';
    Execute();
    EXPECT_EQ(std::string(script.parameter, 15), key) << text;
  }
}

TEST_F(JobCodeTest, AWrapperWithoutAConnectionStillGivesItsTablesBack) {
  JobCodeWrapper wrapper({});
  EXPECT_EQ(wrapper.GetUserId(), std::nullopt);
  ASSERT_TRUE(wrapper.Load(path, printer.name, &host.lock, /*no_connection=*/true));
  EXPECT_EQ(wrapper.GetUserId(), L"");
  EXPECT_EQ(wrapper.DecodeToText(AsBytes("ba")), L"ab");
  wrapper.Free();
  EXPECT_EQ(
      calls,
      "get items; get decoding; make context; decode; release context; dispose decoding; dispose items; ");

  ASSERT_TRUE(wrapper.Load(path, printer.name, &host.lock, /*no_connection=*/false));
  const HostLockScope locked(&host.lock);
  EXPECT_EQ(wrapper.ReceiveBinary(JobCodeLibrary::Item::UserId), (Bytes{'i', 0, 'd', 0}));
}

}  // namespace
}  // namespace vasko
