// Builds the driver-information report, section by section.
#include "screen/driver_info_writer.h"

#include "common/util/win32.h"

#include <winspool.h>

#include <algorithm>
#include <cwchar>
#include <utility>

#include "common/host/borrowed.h"
#include "common/printer/driver_info.h"
#include "common/printer/win_spool.h"
#include "common/storage/local_storage.h"
#include "common/system/file_util.h"
#include "common/system/file_version.h"
#include "common/system/path_text.h"
#include "common/system/scopes.h"
#include "common/util/escaped_fields.h"
#include "common/util/numbers.h"
#include "common/util/text_encoding.h"
#include "model/screen_model.h"
#include "script/native/native_module.h"

namespace vasko {
namespace {

// The doubled CR belongs to the format.
void AddLine(std::wstring& text, const std::wstring& line = {}) { text += line + L"\r\r\n"; }

// The empty line written after the text is what separates headings and configuration lines from
// whatever follows them.
void AddParagraph(std::wstring& text, const std::wstring& line) {
  AddLine(text, line);
  AddLine(text);
}

void AddField(std::wstring& text, const std::wstring& name, const std::wstring& value) {
  AddLine(text, L"  " + name + L" : " + value);
}

void WriteOsVersion(std::wstring& text) {
  // Everything starts at zero, so a failed call still gives a full section, with zeros and an
  // empty string. The size must be set before the call, because it tells Windows that the longer
  // OSVERSIONINFOEXW is passed where the signature asks for the shorter structure.
  OSVERSIONINFOEXW os{};
  os.dwOSVersionInfoSize = sizeof os;
  GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&os));
  // Room for "0x", eight digits and the terminator, which makes 11. The mask is a 16-bit field and
  // is widened because %lx reads a long: 0x0100 is written as 0x00000100.
  wchar_t suites[11];
  wsprintfW(suites, L"0x%08lx", DWORD{os.wSuiteMask});

  AddParagraph(text, L"[OS Version]");
  AddLine(text, L"OSVERSIONINFOEX");
  AddField(text, L"dwMajorVersion", std::to_wstring(os.dwMajorVersion));
  AddField(text, L"dwMinorVersion", std::to_wstring(os.dwMinorVersion));
  AddField(text, L"dwBuildNumber", std::to_wstring(os.dwBuildNumber));
  AddField(text, L"dwPlatformId", std::to_wstring(os.dwPlatformId));
  // The missing letter belongs to the format.
  AddField(text, L"szCSDVersio", os.szCSDVersion);
  AddField(text, L"wServicePackMajor", std::to_wstring(os.wServicePackMajor));
  AddField(text, L"wServicePackMinor", std::to_wstring(os.wServicePackMinor));
  AddField(text, L"wSuiteMask", suites);
  AddField(text, L"wProductType", std::to_wstring(os.wProductType));
  AddLine(text);
}

// None unless the spooler knows all five fields.
std::vector<std::wstring> FilesOf(const DRIVER_INFO_3W& driver) {
  if (!driver.pDriverPath || !driver.pDataFile || !driver.pConfigFile || !driver.pHelpFile ||
      !driver.pDependentFiles) {
    return {};
  }
  std::vector<std::wstring> files = {driver.pDriverPath, driver.pDataFile, driver.pConfigFile,
                                     driver.pHelpFile};
  // The dependent files are one block of names, each ended by a null, with an empty name at the
  // end. The step of length plus one jumps over the terminator: "a.dll\0b.dll\0\0" gives a.dll,
  // then b.dll, then stops. A block that starts with a null adds nothing.
  for (const wchar_t* file = driver.pDependentFiles; *file; file += std::wcslen(file) + 1) {
    files.emplace_back(file);
  }
  return files;
}

// Text with anything besides digits, minus signs and points gives an empty result, so the caller
// prints empty angle brackets after the raw value. Otherwise the value is parsed with a decimal
// count of 0 and written with the range's own count, where a negative count is taken as 0.
std::wstring RangeText(const std::wstring& value, const RangePart& range) {
  if (value.find_first_not_of(L"-0123456789.") != value.npos) return {};
  return ScaledIntToText(TextToScaledInt(value, 0), std::max(range.decimals, 0));
}

}  // namespace

// The three raw pointers are kept without ownership, so their objects must outlive the writer. The
// shared pointers keep theirs alive.
DriverInfoWriter::DriverInfoWriter(PrinterHandleIF* driver, PrintDatabasesIF* databases,
                                   CriticalSectionLock* host_lock, std::shared_ptr<DriverInfo> driver_info,
                                   std::shared_ptr<ScreenModel> model,
                                   std::shared_ptr<LocalStorage> local_storage)
    : driver_(driver),
      databases_(databases),
      host_lock_(host_lock),
      driver_info_(std::move(driver_info)),
      model_(std::move(model)),
      local_storage_(std::move(local_storage)) {}

// The whole report is collected in one string and goes to the file in a single write at the end.
// The order of the calls is the order of the sections.
void DriverInfoWriter::Write(const std::wstring& path) const {
  std::wstring text;
  WriteOsVersion(text);
  WriteConfiguration(text);
  WriteDriverFiles(text);
  AddParagraph(text, L"[Options]");
  // WriteEntries and GetPublicFeatureNames use the model without testing it, so the null checks
  // have to stay here. The headings are written either way, which leaves an empty section when
  // there is no model.
  if (model_) WriteEntries(text, model_->GetOptionNames());
  AddParagraph(text, L"[Features]");
  if (model_) WriteEntries(text, GetPublicFeatureNames());
  AddLine(text, L"[Extensions]");
  // Not WideToUtf8, with which one half of a surrogate pair in any value would empty the whole report.
  FileUtil::Write(path, AsBytes(WideToMultiByte(text, CP_UTF8)));
}

void DriverInfoWriter::WriteConfiguration(std::wstring& text) const {
  // Without driver information, or without the value in it, the DriverVersion line is still
  // written, with nothing after the colon.
  const auto version =
      driver_info_ ? driver_info_->ReadString(L"DriverProductVersion", kCommonScope) : std::nullopt;
  AddParagraph(text, L"[Driver Configuration]");
  AddParagraph(text, L"DriverVersion : " + version.value_or(L""));
  AddParagraph(text, L"Platform : " + MultiByteToWide(Native::platform(), GetUiCodePage()));
}

void DriverInfoWriter::WriteDriverFiles(std::wstring& text) const {
  // Level 3 asks the spooler for a DRIVER_INFO_3W. The structure's pointers lead to its strings,
  // so FilesOf copies them into strings of its own.
  const auto driver = WinSpool(driver_, host_lock_).GetPrinterDriver(nullptr, 3);
  // The size is tested before the cast, since a shorter buffer cannot hold the structure. This
  // section has no heading, so returning here leaves no trace of it in the report.
  if (!driver || driver->size() < sizeof(DRIVER_INFO_3W)) return;
  for (const std::wstring& file : FilesOf(*reinterpret_cast<const DRIVER_INFO_3W*>(driver->data()))) {
    AddLine(text, LastPathComponent(file));
    // A file without version information loses only this line. The full path serves for the
    // version and the date, while the report shows just the last component.
    if (const auto version = FileVersion::Create(file)) {
      AddField(text, L"FileVersion", version->GetString(L"FileVersion"));
    }
    AddField(text, L"Date", FileUtil::GetLocalWriteTime(file).ToText());
    AddLine(text);
  }
}

std::vector<std::wstring> DriverInfoWriter::GetPublicFeatureNames() const {
  // From the archive alone: no file of the user's can make a password public.
  const Json::Value* settings =
      local_storage_ ? local_storage_->ReadOnlyLayer().GetDocument(L"gui/main", L"fixed_settings") : nullptr;
  const auto private_names =
      settings ? JsonGetStringArray(*settings, L".private_features") : std::vector<std::wstring>();

  std::vector<std::wstring> names = model_->GetFeatureNames();
  // "btn" counts anywhere in a name, not only at its start. Without a settings document the
  // private list is empty and this test alone decides.
  std::erase_if(names, [&](const std::wstring& name) {
    return name.find(L"btn") != name.npos || std::ranges::find(private_names, name) != private_names.end();
  });
  return names;
}

void DriverInfoWriter::WriteEntries(std::wstring& text, const std::vector<std::wstring>& names) const {
  for (const std::wstring& name : names) {
    // The local record keeps the feature alive while WriteEntry works on a reference to it. A name
    // the model has no record for is skipped together with its blank line.
    const SharedFeature record = model_->GetFeature(name);
    if (!record) continue;
    WriteEntry(text, *record, name);
    AddLine(text);
  }
}

void DriverInfoWriter::WriteEntry(std::wstring& text, const FeatureRecord& record,
                                  const std::wstring& name) const {
  AddLine(text, FormatNameAndText(name, DisplayText(name)) + L" :");
  const std::wstring value = CopyText(record.current_value);
  // The first matching branch decides how the value is shown, so the order matters for a record
  // that would fit several. A record that fits none gets only its heading line. For a pickone
  // feature "a" with the value "on", worded "Mode" and "Yes", the lines are "a <Mode> :" and "  on
  // <Yes>".
  if (record.IsType(L"pickone")) {
    AddLine(text, L"  " + FormatNameAndText(value, ValueText(name, value)));
  } else if (const RangePart* range = record.Range()) {
    AddLine(text, L"  " + FormatNameAndText(value, RangeText(value, *range)));
  } else if (record.IsType(L"string")) {
    // The quotes make an empty value visible, as a pair with nothing between them.
    AddLine(text, L"  \"" + value + L'"');
  } else if (const TablePart* table = record.Table()) {
    WriteTable(text, CopyText(table->columns), value);
  } else if (record.IsType(L"attribute")) {
    AddLine(text, L"  " + value);
  }
}

void DriverInfoWriter::WriteTable(std::wstring& text, const std::wstring& columns,
                                  const std::wstring& value) const {
  const std::vector<std::wstring> names = SplitEscapedFields(columns);
  for (const std::vector<std::wstring>& row : ParseEscapedFieldList(value)) {
    std::wstring line = L"  ";
    // Cells are matched to columns by position, and the shorter list sets the end. With two
    // columns and the row 1, 2, 3, the third cell is dropped.
    for (std::size_t i = 0; i < std::min(row.size(), names.size()); ++i) {
      // The column name acts as the owner of the cell, so one value can be worded differently in
      // each column. A cell without wording repeats its raw text, as in "1 <1>", and every cell,
      // the last too, is followed by a comma and a space.
      const std::wstring cell = ValueText(names[i], row[i]);
      line += FormatNameAndText(row[i], cell.empty() ? row[i] : cell) + L", ";
    }
    AddLine(text, line);
  }
}

std::wstring DriverInfoWriter::DisplayText(const std::wstring& key) const {
  if (key.empty()) return {};
  const std::wstring wording = ReadWording(databases_, key);
  std::wstring text;
  for (const wchar_t character : wording) {
    // The text ends before the first colon, so "Copies: 5" becomes "Copies". A wording that begins
    // with a colon is kept whole, since cutting it would leave nothing.
    if (character == L':' && wording.front() != L':') break;
    // A lone LF comes out as CR LF, and a CR LF as CR CR LF, the line ending that AddLine writes.
    if (character == L'\n') text += L'\r';
    text += character;
  }
  return text;
}

// For the owner "a" and the value "on" the keys tried are "a_on" and then "on", so a feature can
// have its own wording for a value that others share. An empty value has no second key to try,
// because DisplayText returns at once for an empty one.
std::wstring DriverInfoWriter::ValueText(const std::wstring& owner, const std::wstring& value) const {
  const std::wstring text = DisplayText(owner + L'_' + value);
  return text.empty() ? DisplayText(value) : text;
}

std::wstring DriverInfoWriter::FormatNameAndText(const std::wstring& name, const std::wstring& text) {
  return name + L" <" + text + L'>';
}

}  // namespace vasko
