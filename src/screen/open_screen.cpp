// Nested dialogs and plug-in screens.
#include "screen/open_screen.h"

#include <map>
#include <optional>
#include <vector>

#include "common/host/borrowed.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/text.h"
#include "model/screen_model.h"
#include "screen/dialog.h"

namespace vasko {
namespace {

struct PluginScreen {
  std::wstring file;
  std::wstring entry;
};

std::optional<PluginScreen> ParsePluginName(const std::wstring& name) {
  std::vector<std::wstring> parts = SplitString(name, L"::", false);
  if (parts.size() < 2 || parts.size() > 3 || parts[0] != L"plugin") return std::nullopt;
  for (const std::wstring& part : parts) {
    if (part.empty() || part.find(L':') != std::wstring::npos) return std::nullopt;
  }
  parts.resize(3);
  return PluginScreen{parts[1], parts[2]};
}

// A plug-in writes straight to the host, where the strings that the screens keep would hide its changes.
// Only those that it changed are taken over: the others may hold typing that the host does not have.
class StringWatch {
 public:
  explicit StringWatch(const ScreenParams& params)
      : databases_(params.databases), strings_(params.string_values.lock()) {
    if (!strings_) return;
    for (const std::wstring& name : strings_->GetNames()) before_[name] = Read(name);
  }

  void TakeOverChanges() const {
    for (const auto& [name, value] : before_) {
      if (Read(name) != value) strings_->Reload({name});
    }
  }

 private:
  NullableString Read(const std::wstring& name) const { return ReadCapsValue(databases_->GetCapsDB(), name); }

  PrintDatabasesIF* databases_;
  std::shared_ptr<StringFeatureValues> strings_;
  std::map<std::wstring, NullableString> before_;
};

// False when the host runs no plug-ins.
bool RunPlugin(const PluginScreen& plugin, const ScreenParams& params, HWND owner) {
  PluginHostIF* host = params.databases ? params.databases->GetPluginHost() : nullptr;
  if (!host) return false;
  const StringWatch strings(params);
  {
    host->LoadPlugin(plugin.file.c_str());
    const ScopeExit unload([&] { host->UnloadPlugin(plugin.file.c_str()); });
    host->RunPlugin(plugin.file.c_str(), plugin.entry.c_str(), owner, params.databases, params.right_to_left);
  }
  strings.TakeOverChanges();
  if (const auto set = params.shared_component_set.lock()) set->InvalidateAll();
  return true;
}

// An open dialog is out of the shared set, so nobody else tells it or its sub-screen.
void ShowChanges(ScreenModel& model) {
  model.Invalidate();
  model.InvalidateAll();
  model.OnModelChanged(true, false);
}

}  // namespace

void OpenScreenByName(const std::wstring& name, const ScreenParams& params, HWND owner,
                      const std::shared_ptr<ScreenModel>& model) {
  if (const auto plugin = ParsePluginName(name)) {
    if (!RunPlugin(*plugin, params, owner) || !model) return;
    ShowChanges(*model);
    model->Broadcast();
  } else {
    MakeShared(new Screen::Dialog(name, params, owner))->DoModal();
    if (model) ShowChanges(*model);
  }
}

}  // namespace vasko
