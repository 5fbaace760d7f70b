// A real printer with factory presets in its archive, and ways to fill and see the other places of presets.
#pragma once

#include <optional>
#include <string>

#include "common/printer/driver_info.h"
#include "common/system/registry_util.h"
#include "screen/presets/shortcut_binding.h"
#include "screen/presets/storages.h"
#include "tests/support/dialog_fixture.h"

namespace vasko::Shortcut {

// The setup sits in the constructor, so a derived fixture can override SetUp without having to
// call this one for the host and the archive.
class PresetTest : public ScreenTest {
 protected:
  PresetTest() {
    // Made to differ from the captured features below: "book" is a locked option, "tray" is a
    // feature that is not captured, and "staple" is captured but is no feature.
    host.caps.Load(
        R"({"sides": {"type": "pickone", "options": ["one", "two", {"name": "book", "locked": true}]},
                       "copies": {"type": "range", "min": 1, "max": 99, "default": "1"},
                       "tray": {"type": "pickone", "options": ["upper", "lower"]}})");
    AddFile("gui/shortcut/shortcut_settings.json",
            R"({"features": ["sides", "copies", "staple"], "factory_shortcuts": ["f1", "f2"]})");
    AddFile("gui/shortcut/f1.json", R"({"name_id": "duplex", "settings": {"sides": "two"}})");
    AddFile("gui/shortcut/f2.json", R"({"name_id": "plain"})");
  }

  // The prefix in the value name marks the place of the preset: s1 is stored as
  // shared_shortcut::s1. SharedText asks for name and prefix separately.
  void PutShared(const std::wstring& name, const std::string& text) {
    sample::WritePrinterData(printer.name, L"shared_shortcut::" + name, REG_BINARY, AsBytes(text));
  }
  void PutInstalled(const std::wstring& name, const std::string& text) {
    sample::WritePrinterData(printer.name, L"factory_shortcut::" + name, REG_BINARY, AsBytes(text));
  }
  // A failed assertion ends only this helper, and the calling test goes on.
  void PutValue(const std::wstring& name, const std::string& text) {
    ASSERT_TRUE(RegistryUtil::WriteBinary(HKEY_CURRENT_USER, UserKey(), name, AsBytes(text)));
  }
  void PutFile(const std::wstring& name, const std::string& text) { WriteWholeFile(FileOf(name), text); }

  // These three answer "none" for what is missing.
  std::string SharedText(const std::wstring& name) {
    return TextOrNone(registry->ReadBinary(name, L"shared_shortcut"));
  }
  std::string ValueText(const std::wstring& name) {
    return TextOrNone(RegistryUtil::ReadBinary(HKEY_CURRENT_USER, UserKey(), name));
  }
  std::string FileText(const std::wstring& name) { return ReadWholeFile(FileOf(name)).value_or("none"); }

  // The one place where a preset name becomes a path: p1 is gui\shortcut\p1.json below the user's
  // folder.
  std::wstring FileOf(const std::wstring& name) {
    return Storage().UserFolder() + L"gui\\shortcut\\" + name + L".json";
  }

  // Each is new, and has read nothing yet.
  auto Factory() {
    // Takes auth as it stands at the call. A test that replaces auth has to do so before it makes
    // its storages.
    return MakeFactoryStorage(auth, JobParams().local_storage.lock(), registry, printer.name);
  }
  auto Shared() { return MakeSharedStorage(auth, registry, printer.name); }
  auto Personal(const std::wstring& repository = L"") {
    return MakePersonalStorage(auth, JobParams().local_storage.lock(), repository, printer.driver_name,
                               printer.name, registry);
  }
  std::shared_ptr<ScreenModel> NewModel() {
    const ScreenParams job = JobParams();
    return ScreenModel::Create(&host.databases, driver_info, job.string_values.lock(),
                               job.shared_component_set.lock());
  }
  // The binding is not initialised yet. A test calls Init itself or hands the binding to a dialog.
  std::shared_ptr<ShortcutBinding> NewBinding(const std::wstring& screen = L"deviceproperties") {
    return std::make_shared<ShortcutBinding>(&host.databases, NewModel(), JobParams().local_storage.lock(),
                                             driver_info, screen);
  }

  // The order of these members matters: driver_info is made from the host that printer has set up,
  // and registry comes from driver_info. Only auth may be replaced by a test.
  TestPrinter printer{host};
  const std::shared_ptr<DriverInfo> driver_info = DriverInfo::Create(&host.lock, nullptr, &host.printer);
  const std::shared_ptr<PrinterRegistry> registry = driver_info->GetPrinterRegistry();
  std::shared_ptr<Auth> auth = Auth::Create(/*restricted=*/false, /*users_may_register=*/true);

  // Wine does not delete printer data, so the requests are collected here.
  Names deleted_printer_data;

 private:
  static std::string TextOrNone(const std::optional<Bytes>& bytes) {
    return bytes ? std::string(AsText(*bytes)) : "none";
  }
  std::wstring UserKey() const {
    return L"SOFTWARE\\QORVA\\QORVA_DRV\\" + printer.driver_name + L"\\Dir1\\shortcut";
  }

  // Reports success without deleting anything, so a value "deleted" here can still be read.
  // Declared after the list it fills, so it is destroyed first and cannot write into a dead list.
  const SwappedImport<decltype(DeletePrinterDataExW)> delete_data_{
      "DeletePrinterDataExW", [this](HANDLE, const wchar_t*, const wchar_t* name) {
        deleted_printer_data.push_back(name);
        return DWORD{ERROR_SUCCESS};
      }};
};

// The disk is full for the file writes that `fails` picks, by their count from 1.
class FailingWrites {
 public:
  // The import keeps a pointer to this object for the count, so the object must stay where it was
  // created.
  explicit FailingWrites(std::function<bool(int)> fails)
      : import_("WriteFile", [this, fails](auto... arguments) {
          // Failing writes are counted too. For those the real WriteFile is not called, so not a
          // single byte reaches the file.
          return !fails(++count) && SwappedImport<decltype(WriteFile)>::Real(arguments...);
        }) {}

  int count = 0;

 private:
  // Declared after count, so the counter exists before the first write can arrive and until the
  // import is undone.
  SwappedImport<decltype(WriteFile)> import_;
};

}  // namespace vasko::Shortcut
