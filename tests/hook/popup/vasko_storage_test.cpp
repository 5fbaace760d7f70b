// The two popup stores, over the real registry and real files.
#include "hook/popup/vasko_storage.h"

#include <gtest/gtest.h>

#include <set>

#include "common/system/driver_folders.h"
#include "common/system/registry_util.h"
#include "tests/support/scratch.h"
#include "tests/support/swapped_import.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

using Names = std::set<std::wstring>;

class PopupStoreTest : public testing::Test {
 protected:
  ~PopupStoreTest() override { RemoveStoredData(driver); }

  std::unique_ptr<VaskoStorageIF> Store(const std::wstring& printer = L"P",
                                        const std::wstring& directory = L"D",
                                        StorageKind kind = StorageKind::Registry) {
    return VaskoStorageFactory::Create(
        {GetModuleHandleW(nullptr), &host.lock, &host.protector, driver, directory, printer}, kind);
  }
  Names ValueNames() const {
    const auto names = RegistryUtil::EnumValueNames(HKEY_CURRENT_USER, key);
    return {names.begin(), names.end()};
  }
  void Plant(const std::wstring& sub_key, const std::wstring& name, const Bytes& bytes) {
    RegistryUtil::WriteBinary(HKEY_CURRENT_USER, key + sub_key, name, host.protector.Protect(bytes));
  }
  void PlantIconCode(const std::wstring& printer, const std::wstring& directory) {
    RegistryUtil::WriteString(HKEY_CURRENT_USER, key, L"printer_icon_code::" + printer, directory);
  }

  TestHost host;
  const std::wstring driver = UniqueName(L"Driver");
  const std::wstring key = L"SOFTWARE\\QORVA\\JOBCODEv2\\" + driver;
  const Bytes one = ToBytes("first secret");
  const Bytes two = ToBytes("second secret");
};

TEST_F(PopupStoreTest, NeedsAllOfItsContextAndAKnownKind) {
  EXPECT_FALSE(Store(L"", L"D"));
  EXPECT_FALSE(Store(L"P", L""));
  EXPECT_FALSE(Store(L"P", L"D", StorageKind{2}));

  void (*const take_away[])(StorageContext&) = {[](StorageContext& c) { c.module = nullptr; },
                                                [](StorageContext& c) { c.lock = nullptr; },
                                                [](StorageContext& c) { c.protector = nullptr; }};
  for (const auto take : take_away) {
    StorageContext context = {GetModuleHandleW(nullptr), &host.lock, &host.protector, driver, L"D", L"P"};
    take(context);
    EXPECT_FALSE(VaskoStorageFactory::Create(context, StorageKind::Registry));
  }
}

TEST_F(PopupStoreTest, PrintersOfOneDirectoryShareAProtectedJobCode) {
  EXPECT_EQ(Store()->GetCurrentJobCode(), std::nullopt);
  ASSERT_TRUE(Store()->SetCurrentJobCode(one));
  EXPECT_EQ(host.protector.Unprotect(RegistryUtil::ReadBinary(HKEY_CURRENT_USER, key, L"D").value()), one);
  EXPECT_EQ(Store(L"Q")->GetCurrentJobCode(), one);

  ASSERT_TRUE(Store(L"Q")->SetCurrentJobCode(two));
  EXPECT_EQ(Store()->GetCurrentJobCode(), two);
  EXPECT_EQ(ValueNames(), (Names{L"D", L"printer_icon_code::Q"}));
}

TEST_F(PopupStoreTest, TheIconCodeChoosesAmongTheOlderValues) {
  Plant(L"\\D", L"current_jobcode", one);
  Plant(L"", L"current_jobcode::P", two);
  EXPECT_EQ(Store()->GetCurrentJobCode(), one);
  PlantIconCode(L"P", L"D");
  EXPECT_EQ(Store()->GetCurrentJobCode(), two);
  PlantIconCode(L"P", L"Elsewhere");
  EXPECT_EQ(Store()->GetCurrentJobCode(), std::nullopt);

  Store()->ClearCurrentJobCode();
  EXPECT_EQ(Store()->GetCurrentJobCode(), std::nullopt);
  EXPECT_EQ(ValueNames(), Names());
}

TEST_F(PopupStoreTest, AFormerDirectorysValueGoesOnceNobodyNeedsIt) {
  Store(L"P", L"Old")->SetCurrentJobCode(one);
  PlantIconCode(L"Q", L"Old");
  Store(L"P", L"New")->SetCurrentJobCode(two);
  EXPECT_EQ(Store(L"Q", L"Old")->GetCurrentJobCode(), one);

  host.FailIn("Protect", ProcessorFault);
  EXPECT_FALSE(Store(L"Q", L"Newer")->SetCurrentJobCode(two));
  host.log.on_call = nullptr;
  EXPECT_EQ(Store(L"Q", L"Old")->GetCurrentJobCode(), one);

  Store(L"Q", L"Newer")->SetCurrentJobCode(two);
  // To the registry this is the same name, so there is no former value.
  Store(L"Q", L"NEWER")->SetCurrentJobCode(two);
  EXPECT_EQ(ValueNames(), (Names{L"New", L"Newer", L"printer_icon_code::P", L"printer_icon_code::Q"}));
}

TEST_F(PopupStoreTest, AProtectedBrowserStoresNoJobCode) {
  const SwappedImport<decltype(GetModuleFileNameW)> process(
      "GetModuleFileNameW",
      [](HMODULE, LPWSTR path, DWORD) { return lstrlenW(lstrcpyW(path, L"C:\\iexplore.exe")); });
  const SwappedImport<decltype(LoadLibraryExW)> loader("LoadLibraryExW",
                                                       [](auto...) { return LoadLibraryW(L"user32.dll"); });
  const SwappedImport<decltype(GetProcAddress)> finder("GetProcAddress", [](auto...) {
    struct Browser {
      static HRESULT WINAPI IsProtected(BOOL* answer) {
        *answer = TRUE;
        return S_OK;
      }
    };
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&Browser::IsProtected));
  });
  EXPECT_FALSE(Store()->SetCurrentJobCode(one));
  EXPECT_EQ(ValueNames(), Names());
}

TEST_F(PopupStoreTest, OtherValuesBelongToOnePrinter) {
  const auto store = Store();
  store->SetDefaultJobCode(one);
  store->SetTemporary(L"t", two);
  store->SetPopupResult(L"r", false);
  EXPECT_EQ(ValueNames(), (Names{L"default_jobcode::P", L"temporary_t::P", L"popupresult_r::P"}));
  EXPECT_EQ(store->GetDefaultJobCode(), one);
  EXPECT_EQ(store->GetTemporary(L"t"), two);
  EXPECT_FALSE(store->GetPopupResult(L"r"));

  store->DeleteTemporary(L"t");
  store->DeletePopupResult(L"r");
  EXPECT_EQ(store->GetTemporary(L"t"), std::nullopt);
  EXPECT_TRUE(store->GetPopupResult(L"r"));
}

TEST_F(PopupStoreTest, TheFileStoreKeepsProtectedFilesInTheSharedFolder) {
  const std::wstring folder = GetUserDriverFolder(driver, L"_common", /*no_user=*/true);
  const auto store = Store(L"P", L"D", StorageKind::File);
  EXPECT_EQ(store->GetCurrentJobCode(), std::nullopt);
  ASSERT_TRUE(store->SetCurrentJobCode(one));
  ASSERT_TRUE(store->SetDefaultJobCode(two));
  EXPECT_EQ(host.protector.Unprotect(AsBytes(ReadWholeFile(folder + L"current_jobcode.dat").value())), one);
  EXPECT_EQ(store->GetCurrentJobCode(), one);

  WriteWholeFile(folder + L"..\\outside.dat", "x");
  EXPECT_FALSE(store->Remove(L"..\\outside"));
  EXPECT_TRUE(store->Remove(L"current_jobcode"));
  EXPECT_EQ(store->GetCurrentJobCode(), std::nullopt);
  EXPECT_EQ(store->GetDefaultJobCode(), two);
}

}  // namespace
}  // namespace vasko
