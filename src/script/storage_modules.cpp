// The functions by which scripts reach stored values and the files of the plug-in repository.
#include "script/storage_modules.h"

#include <string>

#include "common/storage/extension_info.h"
#include "common/storage/module_archive.h"
#include "common/storage/storage_location_accessor.h"
#include "common/util/storage_location.h"
#include "common/util/text_encoding.h"
#include "script/lua_script_host.h"
#include "script/lua_table_builder.h"
#include "script/lua_value_list.h"
#include "script/repository_path.h"

namespace vasko {
namespace {

// The first argument, with the second as its path when there is one.
std::wstring LocationOf(const LuaValueList& arguments, bool has_path) {
  return arguments.GetText(0) + (has_path ? L"?path=." + arguments.GetText(1) : L"");
}

int GetStoredValue(lua_State* state, LuaScriptHost& host) {
  const LuaValueList arguments = PopArguments(state);
  const std::wstring location = LocationOf(arguments, arguments.Count() >= 2);
  if (!IsStorageLocation(location)) return 0;

  const StorageLocationAccessor accessor(host.Storage());
  switch (accessor.GetType(location)) {
    case JsonKind::Number:
      return LuaValueList(state).AddNumber(accessor.GetNumber(location)).PushAll();
    case JsonKind::String:
      return ReturnText(state, accessor.GetString(location));
    case JsonKind::Boolean:
      return ReturnBoolean(state, accessor.GetBoolean(location));
    default:
      return 0;
  }
}

int SetStoredValue(lua_State* state, LuaScriptHost& host) {
  const LuaValueList arguments = PopArguments(state);
  const bool has_path = arguments.Count() >= 3;
  const std::wstring location = LocationOf(arguments, has_path);
  if (!IsStorageLocation(location)) return ReturnBoolean(state, false);

  StorageLocationAccessor accessor(host.Storage());
  switch (const int value = has_path ? 2 : 1; arguments.GetType(value)) {
    case LuaValueList::Type::Boolean:
      accessor.SetBoolean(location, arguments.GetBoolean(value));
      break;
    case LuaValueList::Type::Number:
      accessor.SetNumber(location, arguments.GetInteger(value));
      break;
    case LuaValueList::Type::String:
      accessor.SetString(location, arguments.GetText(value));
      break;
    default:
      return ReturnBoolean(state, false);
  }
  return ReturnBoolean(state, true);
}

int SaveDocument(lua_State* state, LuaScriptHost& host) {
  const StorageLocation location = ParseLocalLocation(PopArguments(state).GetText(0));
  const bool can_save = host.Storage() && !location.folder.empty() && !location.name.empty();
  return ReturnBoolean(state, can_save && host.Storage()->Save(location.folder, location.name, true));
}

int ExtensionNames(lua_State* state, ExtensionInfo& extensions) {
  return ReturnTextArray(state, extensions.GetNames());
}

int ExtensionProperties(lua_State* state, ExtensionInfo& extensions) {
  const LuaValueList arguments = PopArguments(state, 1);
  if (!arguments.GetString(0)) return 0;
  LuaTableBuilder table(state);
  table.Table(nullptr);
  for (const auto& [key, value] : extensions.Get(arguments.GetText(0)))
    table.Text(WideToUtf8(key).c_str(), value);
  table.End();
  return 1;
}

int ExtractFile(lua_State* state, ModuleArchive& archive) {
  const LuaValueList arguments = PopArguments(state, 1);
  if (!arguments.GetString(0)) return 0;
  const auto [folder, entry] = SplitFolderAndName(arguments.GetText(0));
  return ReturnTextUnlessEmpty(state, archive.Extract(folder, entry));
}

}  // namespace

bool OpenLocalStorageModule(lua_State* state, LuaScriptHost& host) {
  return OpenQoreModule(state, "LocalStorage", &host,
                        {{"get", ContextFunction<GetStoredValue>},
                         {"set", ContextFunction<SetStoredValue>},
                         {"serialize", ContextFunction<SaveDocument>}});
}

bool OpenExtensionInfoModule(lua_State* state, ExtensionInfo& extensions) {
  return OpenQoreModule(
      state, "ExtensionInfo", &extensions,
      {{"names", ContextFunction<ExtensionNames>}, {"get", ContextFunction<ExtensionProperties>}});
}

bool OpenModuleArchiveModule(lua_State* state, ModuleArchive& archive) {
  return OpenQoreModule(state, "ModuleArchive", &archive, {{"extract", ContextFunction<ExtractFile>}});
}

}  // namespace vasko
