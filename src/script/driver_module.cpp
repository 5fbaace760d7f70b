// The functions of Qore.PrinterDriver.
#include "script/driver_module.h"

#include <winspool.h>

#include <cwchar>
#include <string>
#include <vector>

#include "common/printer/win_spool.h"
#include "common/system/client_ini.h"
#include "common/system/file_util.h"
#include "common/system/file_version.h"
#include "common/util/text_encoding.h"
#include "script/lua_table_builder.h"
#include "script/lua_value_list.h"

namespace vasko {
namespace {

constexpr struct {
  const char* field;
  const wchar_t* resource_name;
} kVersionFields[] = {
    {"comments", L"Comments"},
    {"internal_name", L"InternalName"},
    {"product_name", L"ProductName"},
    {"company_name", L"CompanyName"},
    {"legal_copyright", L"LegalCopyright"},
    {"product_version", L"ProductVersion"},
    {"file_description", L"FileDescription"},
    {"legal_trademarks", L"LegalTrademarks"},
    {"private_build", L"PrivateBuild"},
    {"file_version", L"FileVersion"},
    {"original_filename", L"OriginalFilename"},
    {"special_build", L"SpecialBuild"},
};

std::vector<std::wstring> DriverFiles(const DRIVER_INFO_3W& driver) {
  std::vector<std::wstring> files;
  for (const wchar_t* file : {driver.pDriverPath, driver.pDataFile, driver.pConfigFile, driver.pHelpFile}) {
    if (file) files.emplace_back(file);
  }
  for (const wchar_t* file = driver.pDependentFiles; file && *file; file += std::wcslen(file) + 1)
    files.emplace_back(file);
  return files;
}

void DescribeFile(LuaTableBuilder& table, const std::wstring& path) {
  table.Table(WideToUtf8(path).c_str());
  if (const auto version = FileVersion::Create(path)) {
    for (const auto& [field, resource_name] : kVersionFields)
      table.Text(field, version->GetString(resource_name));
  }
  table.Text("date", FileUtil::GetLocalWriteTime(path).ToText()).End();
}

}  // namespace

bool DriverModule::Open(lua_State* state) {
  if (!module_ || !driver_ || !lock_) return false;
  if (!driver_info_) driver_info_ = DriverInfo::Create(lock_, module_, driver_);
  if (!driver_info_) return false;
  return OpenQoreModule(state, "PrinterDriver", this,
                        {{"driver_name", ContextFunction<DriverName>},
                         {"printer_name", ContextFunction<PrinterName>},
                         {"get_printer_data", ContextFunction<PrinterData>},
                         {"module_path", ContextFunction<ModuleFilePath>},
                         {"configuration", ContextFunction<Configuration>}});
}

int DriverModule::DriverName(lua_State* state, DriverModule& self) {
  return ReturnTextUnlessEmpty(state, self.driver_info_->GetDriverName());
}

int DriverModule::PrinterName(lua_State* state, DriverModule& self) {
  return ReturnTextUnlessEmpty(state, self.driver_info_->GetPrinterName());
}

int DriverModule::PrinterData(lua_State* state, DriverModule& self) {
  const LuaValueList arguments = PopArguments(state, 2);
  const std::wstring scope = arguments.GetText(arguments.Count() - 2);
  const std::wstring name = arguments.GetText(arguments.Count() - 1);
  const DriverInfo& info = *self.driver_info_;

  // The readers take any bytes that fit, so the stored type picks among them. Binary data is a number when
  // it fits into one, else a text.
  const auto type = info.GetPrinterRegistry()->ReadType(name, scope);
  if (!type) return LuaValueList(state).AddNil().PushAll();
  if (*type == REG_MULTI_SZ) {
    if (const auto texts = info.ReadStringList(name, scope)) return ReturnTextArray(state, *texts);
  } else if (*type != REG_SZ && *type != REG_EXPAND_SZ) {
    if (const auto number = info.ReadDword(name, scope))
      return LuaValueList(state).AddNumber(*number).PushAll();
  }
  if (const auto text = info.ReadString(name, scope)) return ReturnText(state, *text);
  return LuaValueList(state).AddNil().PushAll();
}

int DriverModule::ModuleFilePath(lua_State* state, DriverModule& self) {
  const LuaValueList arguments = PopArguments(state, 2);
  const std::wstring section = arguments.GetText(0);
  const std::wstring key = arguments.GetText(1);
  return ReturnTextUnlessEmpty(state, ClientIni::GetFilePath(self.module_, key, section));
}

int DriverModule::Configuration(lua_State* state, DriverModule& self) {
  const auto bytes = WinSpool(self.driver_, self.lock_).GetPrinterDriver(nullptr, 3);
  if (!bytes || bytes->size() < sizeof(DRIVER_INFO_3W)) return 0;
  LuaTableBuilder table(state);
  table.Table(nullptr);
  for (const std::wstring& path : DriverFiles(*reinterpret_cast<const DRIVER_INFO_3W*>(bytes->data())))
    DescribeFile(table, path);
  table.End();
  return 1;
}

}  // namespace vasko
