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

TEST(SampleCore, LendsEachTypeOfFeatureInTheHostsLayout) {
  TestHost host(R"({"paper": "card",
    "sides": {"type": "pickone", "hidden": true, "options": ["one", {"name": "two", "locked": true},
              {"name": "book", "disabled_when": [[["paper", "==", "card"]]]}]},
    "copies": {"type": "range", "min": 1, "max": 999, "decimals": 1, "default": "10", "forced": true},
    "pin": {"type": "string", "min": 4, "max": 8, "class": "0-9", "required": 1, "value": "1234",
            "disabled_when": [[["paper", "!=", "plain", true]]]},
    "trays": {"type": "table", "columns": "name:size", "max": 4, "locked": true}})");
  CapsDB& caps = host.caps;
  const auto value = [&](const wchar_t* name) { return ReadCapsValue(&caps, name).value_or(L"(null)"); };

  EXPECT_EQ(CopyNames(caps.GetFeatureNames()),
            (std::vector<std::wstring>{L"copies", L"paper", L"pin", L"sides", L"trays"}));
  EXPECT_TRUE(BorrowFeature(&caps, L"paper")->IsType(L"attribute"));
  {
    const auto sides = BorrowFeature(&caps, L"sides");
    EXPECT_EQ(CopyText(sides->default_value), L"one");
    EXPECT_EQ(sides->option_count, 3u);
    EXPECT_TRUE(sides->hidden);
    const OptionNode& two = *sides->Options()->next;
    const OptionNode& book = *two.next;
    EXPECT_TRUE(two.locked && !two.disabled);
    EXPECT_TRUE(book.disabled && book.condition_groups->in_force);
    const ConditionNode& condition = *book.condition_groups->conditions;
    EXPECT_EQ(CopyText(condition.subject) + CopyText(condition.operator_text) + CopyText(condition.object),
              L"paper==card");

    const auto copies = BorrowFeature(&caps, L"copies");
    EXPECT_EQ(CopyText(copies->current_value), L"10");
    EXPECT_TRUE(copies->forced);
    EXPECT_EQ(copies->Range()->maximum, 999);
    EXPECT_EQ(copies->Range()->decimals, 1);

    const auto pin = BorrowFeature(&caps, L"pin");
    EXPECT_EQ(CopyText(pin->String()->input_class), L"0-9");
    EXPECT_EQ(pin->String()->required, 1u);
    EXPECT_TRUE(pin->disabled && pin->condition_groups->conditions->not_shown);

    const auto trays = BorrowFeature(&caps, L"trays");
    EXPECT_EQ(CopyText(trays->Table()->columns), L"name:size");
    EXPECT_TRUE(trays->locked);
    EXPECT_EQ(trays->Range(), nullptr);
  }

  // Locked features and options, and options that a condition disables, are refused.
  EXPECT_FALSE(caps.SetValue(L"sides", L"two", 0));
  EXPECT_FALSE(caps.SetValue(L"sides", L"book", 0));
  EXPECT_FALSE(caps.SetValue(L"trays", L"a:1;", 0));
  EXPECT_FALSE(caps.SetValue(L"unknown", L"1", 0));
  EXPECT_TRUE(caps.SetValue(L"paper", L"plain", 0));
  EXPECT_TRUE(caps.SetValue(L"sides", L"book", 0));
  EXPECT_FALSE(BorrowFeature(&caps, L"pin")->disabled);

  caps.SetMultiple(LR"({"copies": "25", "pin": "9876"})");
  EXPECT_EQ(value(L"copies") + L" " + value(L"pin"), L"25 9876");
  caps.NotifyStringValue(L"pin");
  caps.ApplyNameList(LR"(["sides", "copies"])");
  EXPECT_EQ(value(L"sides") + L" " + value(L"copies") + L" [" + value(L"pin") + L"]", L"one 10 []");
  EXPECT_EQ(value(L"unknown"), L"(null)");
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
