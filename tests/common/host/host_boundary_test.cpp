// The calls into the host, held against objects that are laid out by hand as Microsoft's compiler does.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "common/host/borrowed.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

struct {
  void* object;
  int slot;
  Words arguments;
} last_call;

// AL is 0 and the rest is not: false as a truth value.
constexpr Word kAnswer = 0x12345600;

// __fastcall takes the object from ECX and removes the stack arguments, just as a member function does.
template <int kSlot, class... Arguments>
Word __fastcall Slot(void* object, void* /* edx */, Arguments... arguments) {
  last_call = {object, kSlot, {arguments...}};
  return kAnswer;
}

template <int kSlot, size_t... kIndex>
void* SlotTaking(std::index_sequence<kIndex...>) {
  return reinterpret_cast<void*>(&Slot<kSlot, decltype(Word{kIndex})...>);
}

// Every slot but the expected one is null, so a call of the wrong slot faults.
template <class Interface, int kSlot, class Result, class... Parameters, class... Arguments>
void ExpectCall(Result (Interface::*operation)(Parameters...), Arguments... arguments) {
  std::array<void*, 24> table{};
  table[kSlot] = SlotTaking<kSlot>(std::index_sequence_for<Parameters...>());
  void** object = table.data();
  auto* host = reinterpret_cast<Interface*>(&object);

  SCOPED_TRACE(kSlot);
  if constexpr (std::is_void_v<Result>) {
    (host->*operation)((Parameters)arguments...);
  } else {
    EXPECT_EQ((Word)(host->*operation)((Parameters)arguments...),
              (std::is_same_v<Result, bool> ? 0 : kAnswer));
  }
  EXPECT_EQ(last_call.object, host);
  EXPECT_EQ(last_call.slot, kSlot);
  EXPECT_EQ(last_call.arguments, Words{Word(arguments)...});
}

TEST(HostBoundary, EachOperationReachesItsSlot) {
  ExpectCall<PrinterHandleIF, 1>(&PrinterHandleIF::GetHandle);
  ExpectCall<PrinterHandleIF, 2>(&PrinterHandleIF::GetOpenMode);
  ExpectCall<PrinterHandleIF, 3>(&PrinterHandleIF::IsFullAccess);
  ExpectCall<PrinterHandleIF, 4>(&PrinterHandleIF::GetPrinterName);
  ExpectCall<PrinterHandleIF, 5>(&PrinterHandleIF::GetGivenName);
  ExpectCall<PrinterHandleIF, 6>(&PrinterHandleIF::GetDriverName);
  ExpectCall<PrinterHandleIF, 7>(&PrinterHandleIF::Attach, 11);
  ExpectCall<PrinterHandleIF, 8>(&PrinterHandleIF::GetDsPrinterName);
  ExpectCall<PrinterHandleIF, 9>(&PrinterHandleIF::GetDsPrinterShortName);
  ExpectCall<HookEventParamIF, 1>(&HookEventParamIF::GetPrintDatabases);
  ExpectCall<HookEventParamIF, 2>(&HookEventParamIF::GetValueProtector);
  ExpectCall<HookEventParamIF, 3>(&HookEventParamIF::GetJobValueStore);
  ExpectCall<JobValueStoreIF, 3>(&JobValueStoreIF::RemoveValue, 11);
  ExpectCall<PrintDatabasesIF, 1>(&PrintDatabasesIF::GetCapsDB);
  ExpectCall<PrintDatabasesIF, 2>(&PrintDatabasesIF::GetLangDB);
  ExpectCall<PrintDatabasesIF, 3>(&PrintDatabasesIF::GetPaperDB);
  ExpectCall<PrintDatabasesIF, 7>(&PrintDatabasesIF::GetPluginHost);
  ExpectCall<PrintDatabasesIF, 10>(&PrintDatabasesIF::GetUIOptions);
  ExpectCall<PluginHostIF, 1>(&PluginHostIF::LoadPlugin, 11);
  ExpectCall<PluginHostIF, 2>(&PluginHostIF::UnloadPlugin, 11);
  ExpectCall<PluginHostIF, 3>(&PluginHostIF::RunPlugin, 11, 12, 13, 14, 1);
  ExpectCall<CapsDB, 3>(&CapsDB::GetFeatureNames);
  ExpectCall<CapsDB, 4>(&CapsDB::GetOptionNames);
  ExpectCall<CapsDB, 6>(&CapsDB::GetValue, 11);
  ExpectCall<CapsDB, 7>(&CapsDB::GetFeature, 11);
  ExpectCall<CapsDB, 10>(&CapsDB::GetDataItems, 11);
  ExpectCall<CapsDB, 11>(&CapsDB::FreeValue, 11);
  ExpectCall<CapsDB, 12>(&CapsDB::ReleaseFeature, 11);
  ExpectCall<CapsDB, 14>(&CapsDB::ReleaseDataItems, 11);
  ExpectCall<CapsDB, 15>(&CapsDB::SetValue, 11, 12, 13);
  ExpectCall<CapsDB, 16>(&CapsDB::SetMultiple, 11);
  ExpectCall<CapsDB, 17>(&CapsDB::NotifyStringValue, 11);
  ExpectCall<CapsDB, 18>(&CapsDB::ApplyNameList, 11);
  ExpectCall<CapsDB, 19>(&CapsDB::ApplySettings, 11);
  ExpectCall<CapsDB, 20>(&CapsDB::GetModelName);
  ExpectCall<LangDB, 1>(&LangDB::GetWording, 11, 12);
  ExpectCall<LangDB, 2>(&LangDB::GetElementWording, 11, 12, 13);
  ExpectCall<LangDB, 3>(&LangDB::GetLanguage);
  ExpectCall<LangDB, 4>(&LangDB::GetAlternateLanguage);
  ExpectCall<PaperDB, 1>(&PaperDB::GetPaperSize, 11, 12, 13, 14, -1, 16);
  ExpectCall<PaperDB, 2>(&PaperDB::GetPrintableSize, 11, 12, 13, 14, 15, 16);
  ExpectCall<PaperDB, 3>(&PaperDB::GetPrintableOffset, 11, 12, 13, 14, 15, 16);
  ExpectCall<PaperDB, 5>(&PaperDB::GetSelector);
}

int blocks_out = 0;

void WINAPI FreeBlock(char* block) {
  --blocks_out;
  delete[] block;
}

// A record by value: its address comes first on the stack, and goes back in EAX.
template <char kMark>
Word* __fastcall AppendMark(void* /* object */, void* /* edx */, Word* result, const Word* in) {
  const Word size = in[2];
  char* block = new char[size + 1];
  ++blocks_out;
  *std::copy_n(reinterpret_cast<const char*>(in[1]), size, block) = kMark;
  std::ranges::copy(Words{0, Word(block), size + 1, size + 1, 0, Word(&FreeBlock)}, result);

  const auto allocate = reinterpret_cast<void*(WINAPI*)(Word)>(in[4]);
  EXPECT_EQ(allocate(0), nullptr);
  reinterpret_cast<void(WINAPI*)(void*)>(in[5])(allocate(3));
  return result;
}

TEST(HostBoundary, ProtectorAnswersARecordAndGetsItsBytesBack) {
  std::array<void*, 10> table{};
  table[7] = reinterpret_cast<void*>(&AppendMark<'P'>);
  table[9] = reinterpret_cast<void*>(&AppendMark<'U'>);
  void** object = table.data();
  auto* protector = reinterpret_cast<ValueProtectorIF*>(&object);

  EXPECT_EQ(AsText(protector->Protect(AsBytes("abc"))), "abcP");
  EXPECT_EQ(AsText(protector->Unprotect({})), "U");
  EXPECT_EQ(blocks_out, 0);
}

TEST(HostBoundary, AFailingHostBecomesAnExceptionThatLeavesTheLockAndGivesBackLoans) {
  for (const auto fail : {&ProcessorFault, &RaiseStructuredException}) {
    TestHost host(R"({"copies": "1"})");
    host.FailIn("SetValue", fail);
    const auto edit = [&] {
      const HostLockScope lock(&host.lock);
      const BorrowedFeature feature = BorrowFeature(&host.caps, L"copies");
      EXPECT_TRUE(host.IsLockHeld());
      host.caps.SetValue(feature->name, L"2", 0);
    };
    EXPECT_THROW(edit(), StructuredException);
    EXPECT_FALSE(host.IsLockHeld());
    EXPECT_TRUE(host.log.LoanFaults().empty());
  }
}

const DataItemNode* lent_items = nullptr;
int items_given_back = 0;

const DataItemNode* __fastcall LendItems(void* /* object */, void* /* edx */, const wchar_t* /* name */) {
  return lent_items;
}
void __fastcall TakeItemsBack(void* /* object */, void* /* edx */, const DataItemNode* items) {
  items_given_back += items == lent_items;
}

TEST(HostBoundary, AWildLinkInAHostListBecomesAnException) {
  const NameListNode name = {0, reinterpret_cast<const NameListNode*>(16), L"copies"};
  EXPECT_THROW(CopyNames(&name), StructuredException);

  // The data items go back all the same.
  const DataItemNode item = {0, reinterpret_cast<const DataItemNode*>(16), {}, L"tray"};
  lent_items = &item;
  std::array<void*, 24> table{};
  table[10] = reinterpret_cast<void*>(&LendItems);
  table[14] = reinterpret_cast<void*>(&TakeItemsBack);
  void** object = table.data();
  EXPECT_THROW(ReadDataItems(reinterpret_cast<CapsDB*>(&object), L"trays"), StructuredException);
  EXPECT_EQ(items_given_back, 1);
}

TEST(HostLock, IsNotTouchedWhenNullOrNotInitialised) {
  CriticalSectionLock lock{};
  const HostLockScope none(nullptr), unready(&lock);
  EXPECT_EQ(lock.section.RecursionCount, 0);
}

TEST(SampleCore, NoticesWhatIsKeptAndWhatComesBackTwice) {
  sample::Host host;
  host.caps.Load(R"({"copies": "1"})");
  wchar_t* value = host.caps.GetValue(L"copies");
  EXPECT_EQ(host.log.LoanFaults(), std::vector<std::wstring>{L"not given back: the value of copies"});
  host.caps.FreeValue(value);
  EXPECT_TRUE(host.log.LoanFaults().empty());
  host.caps.FreeValue(value);
  EXPECT_EQ(host.log.LoanFaults().size(), 1u);
}

TEST(SampleCore, HasARealPrinterAndAProtectorThatHidesAndRestores) {
  TestHost host;
  const TestPrinter printer(host);
  EXPECT_NE(host.printer.GetHandle(), nullptr);

  const Bytes stored = host.protector.Protect(AsBytes("secret"));
  EXPECT_EQ(AsText(stored).find("secret"), std::string_view::npos);
  EXPECT_EQ(AsText(host.protector.Unprotect(stored)), "secret");
}

}  // namespace
}  // namespace vasko
