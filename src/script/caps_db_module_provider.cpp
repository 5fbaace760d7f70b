// The functions by which scripts read and set features, and read wordings and paper geometry.
#include "script/caps_db_module_provider.h"

#include <cstdint>
#include <new>
#include <string_view>
#include <vector>

#include "common/host/borrowed.h"
#include "common/host/capabilities.h"
#include "common/util/escaped_fields.h"
#include "common/util/make_shared.h"
#include "common/util/text_encoding.h"
#include "script/lua_table_builder.h"
#include "script/lua_value_list.h"

namespace vasko {
namespace {

constexpr char kCapsDB[] = "Qore.CapsDB";
constexpr char kLangDB[] = "Qore.LangDB";
constexpr char kPaperDB[] = "Qore.PaperDB";

// Null gives no result, but an empty text is one.
int ReturnHostText(lua_State* state, const wchar_t* text) {
  return text ? ReturnText(state, CopyText(text)) : 0;
}

BorrowedFeature BorrowNamedFeature(lua_State* state, CapsDB& caps) {
  const LuaValueList arguments = PopArguments(state, 1);
  return arguments.GetString(0) ? BorrowFeature(&caps, arguments.GetText(0)) : nullptr;
}

int FeatureNames(lua_State* state, CapsDB& caps) {
  return ReturnTextArray(state, CopyNames(caps.GetFeatureNames()));
}

int OptionNames(lua_State* state, CapsDB& caps) {
  return ReturnTextArray(state, CopyNames(caps.GetOptionNames()));
}

int ModelName(lua_State* state, CapsDB& caps) { return ReturnHostText(state, caps.GetModelName()); }

int GetValue(lua_State* state, CapsDB& caps) {
  const LuaValueList arguments = PopArguments(state, 1);
  const auto value = arguments.GetString(0) ? ReadCapsValue(&caps, arguments.GetText(0)) : std::nullopt;
  return value ? ReturnText(state, *value) : 0;
}

int SetValue(lua_State* state, CapsDB& caps) {
  const LuaValueList arguments = PopArguments(state, 2);
  return ReturnBoolean(state,
                       arguments.GetString(0) && arguments.GetString(1) &&
                           caps.SetValue(arguments.GetText(0).c_str(), arguments.GetText(1).c_str(), 0));
}

int SetMultiple(lua_State* state, CapsDB& caps) {
  const LuaValueList arguments = PopArguments(state, 1);
  if (!arguments.GetString(0)) return ReturnBoolean(state, false);
  caps.SetMultiple(arguments.GetText(0).c_str());
  return ReturnBoolean(state, true);
}

int DataItems(lua_State* state, CapsDB& caps) {
  const LuaValueList arguments = PopArguments(state, 1);
  const auto items = arguments.GetString(0) ? ReadDataItems(&caps, arguments.GetText(0)) : std::nullopt;
  return ReturnTextArray(state, items.value_or(std::vector<std::wstring>()));
}

int PickOneElements(lua_State* state, CapsDB& caps) {
  return ReturnTextArray(state, GetPickOneElementNames(BorrowNamedFeature(state, caps).get(), false));
}

void DescribeOptions(LuaTableBuilder& table, const OptionNode* options) {
  table.Table("elements");
  for (const OptionNode& option : HostList(options)) {
    if (!option.name) break;
    table.Table(WideToUtf8(CopyText(option.name)).c_str())
        .Boolean("enabled", !option.disabled)
        .Boolean("locked", option.locked)
        .End();
  }
  table.End();
}

void DescribeTypePart(LuaTableBuilder& table, const FeatureRecord& feature) {
  if (feature.IsType(L"pickone")) {
    DescribeOptions(table, feature.Options());
  } else if (const RangePart* range = feature.Range()) {
    table.Number("min", range->minimum).Number("max", range->maximum).Number("decimalnum", range->decimals);
  } else if (const StringPart* text = feature.String()) {
    table.Number("min", static_cast<std::uint32_t>(text->minimum))
        .Number("max", static_cast<std::uint32_t>(text->maximum))
        .Text("chartype", CopyText(text->input_class));
  } else if (const TablePart* rows = feature.Table()) {
    table.Number("min", static_cast<std::uint32_t>(rows->minimum))
        .Number("max", static_cast<std::uint32_t>(rows->maximum))
        .TextArray("columns", SplitEscapedFields(CopyText(rows->columns)));
  }
}

int FeatureDetail(lua_State* state, CapsDB& caps) {
  const BorrowedFeature feature = BorrowNamedFeature(state, caps);
  if (!feature) return 0;
  LuaTableBuilder table(state);
  table.Table(nullptr)
      .Text("type", CopyText(feature->type))
      .Text("default", CopyText(feature->default_value))
      .Text("current", CopyText(feature->current_value))
      .Boolean("enabled", !feature->disabled)
      .Boolean("visible", !feature->hidden)
      .Boolean("locked", feature->locked);
  DescribeTypePart(table, *feature);
  table.End();
  return 1;
}

int Language(lua_State* state, LangDB& wordings) { return ReturnHostText(state, wordings.GetLanguage()); }

int Wording(lua_State* state, LangDB& wordings) {
  const LuaValueList arguments = PopArguments(state, 1);
  if (!arguments.GetString(0)) return 0;
  return ReturnHostText(state, wordings.GetWording(arguments.GetText(0).c_str(), LangDB::kPlain));
}

int ElementWording(lua_State* state, LangDB& wordings) {
  const LuaValueList arguments = PopArguments(state, 2);
  if (!arguments.GetString(0) || !arguments.GetString(1)) return 0;
  return ReturnHostText(state, wordings.GetElementWording(arguments.GetText(0).c_str(),
                                                          arguments.GetText(1).c_str(), LangDB::kPlain));
}

int PaperSelector(lua_State* state, PaperDB& paper) { return ReturnHostText(state, paper.GetSelector()); }

std::uint32_t PaperUnit(std::string_view name) {
  return name == "inch" ? 1 : name == "point" ? 2 : name == "pixel" ? 3 : 0;
}

int PaperGeometry(lua_State* state, PaperDB& paper) {
  static constexpr struct {
    decltype(&PaperDB::GetPaperSize) ask;
    const char *x, *y;
  } kQuestions[] = {
      {&PaperDB::GetPaperSize, "width", "height"},
      {&PaperDB::GetPrintableSize, "page_width", "page_height"},
      {&PaperDB::GetPrintableOffset, "offset_x", "offset_y"},
  };
  const LuaValueList arguments = PopArguments(state);
  if (!arguments.GetString(0) || !arguments.GetString(1) || !arguments.GetString(2)) return 0;
  const std::wstring first_name = arguments.GetText(0);
  const std::wstring second_name = arguments.GetText(1);
  const std::uint32_t unit = PaperUnit(arguments.GetString(2));
  const auto word = [&](int index) {
    return index < arguments.Count() ? arguments.GetInteger(index) & 0xFFFF : -1;
  };

  LuaTableBuilder table(state);
  table.Table(nullptr);
  for (const auto& [ask, x, y] : kQuestions) {
    PaperPair pair{};
    if (!(paper.*ask)(&pair, first_name.c_str(), second_name.c_str(), unit, word(3), word(4))) return 0;
    table.Number(x, pair.x).Number(y, pair.y);
  }
  table.End();
  return 1;
}

constexpr std::initializer_list<luaL_Reg> kCapsFunctions = {
    {"features", ContextFunction<FeatureNames>},
    {"options", ContextFunction<OptionNames>},
    {"get_detail", ContextFunction<FeatureDetail>},
    {"get", ContextFunction<GetValue>},
    {"set", ContextFunction<SetValue>},
    {"set_multi", ContextFunction<SetMultiple>},
    {"model_name", ContextFunction<ModelName>},
    {"get_data_item_list", ContextFunction<DataItems>},
    {"get_pickone_element_list", ContextFunction<PickOneElements>},
};
constexpr std::initializer_list<luaL_Reg> kLangFunctions = {
    {"language", ContextFunction<Language>},
    {"get", ContextFunction<Wording>},
    {"get_elementwording", ContextFunction<ElementWording>},
};
constexpr std::initializer_list<luaL_Reg> kPaperFunctions = {
    {"selector", ContextFunction<PaperSelector>},
    {"get", ContextFunction<PaperGeometry>},
};

}  // namespace

std::shared_ptr<CapsDBModuleProvider> CapsDBModuleProvider::Create(PrintDatabasesIF& databases) {
  return MakeShared(new (std::nothrow) CapsDBModuleProvider(databases));
}

CapsDBModuleProvider::CapsDBModuleProvider(PrintDatabasesIF& databases)
    : LuaModuleProvider({kCapsDB, kLangDB, kPaperDB}), databases_(databases) {}

bool CapsDBModuleProvider::Open(lua_State* state, const std::string& name) {
  if (name == kCapsDB) return OpenQoreModule(state, "CapsDB", databases_.GetCapsDB(), kCapsFunctions);
  if (name == kLangDB) return OpenQoreModule(state, "LangDB", databases_.GetLangDB(), kLangFunctions);
  if (name == kPaperDB) return OpenQoreModule(state, "PaperDB", databases_.GetPaperDB(), kPaperFunctions);
  return false;
}

}  // namespace vasko
