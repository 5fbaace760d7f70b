// Storage locations. Each feature name of a layout is tested here, so the forms are matched by hand; the
// comments give the expression that each matcher stands for.
#include "common/util/storage_location.h"

#include <optional>

#include "common/util/guards.h"

namespace vasko {
namespace {

using View = std::wstring_view;

constexpr View kPathMarker = L"?path=";

struct Match {
  LocationKind kind = LocationKind::None;
  View first = {};
  View second = {};
  View path = {};
};

bool TakePrefix(View& text, View prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// ([^/^?]+)(?:[?]path=(.+))?
std::optional<Match> MatchDocument(View folder, View text) {
  const View name = text.substr(0, text.find_first_of(L"/^?"));
  if (name.empty()) return std::nullopt;
  text.remove_prefix(name.size());
  if (text.empty()) return Match{LocationKind::LocalDocument, folder, name};
  if (!TakePrefix(text, kPathMarker) || text.empty()) return std::nullopt;
  return Match{LocationKind::LocalValue, folder, name, text};
}

// (?:(.+)/)? before a document: the longest folder that leaves one.
Match MatchLocal(View text) {
  for (auto slash = text.rfind(L'/'); slash != View::npos && slash > 0; slash = text.rfind(L'/', slash - 1)) {
    if (const auto match = MatchDocument(text.substr(0, slash), text.substr(slash + 1))) return *match;
  }
  return MatchDocument({}, text).value_or(Match());
}

// ([^/]+)(?:/(.+))?[?]path=(.+)
Match MatchLayout(View text) {
  const std::size_t slash = text.find(L'/');
  if (text.empty() || slash == 0) return {};
  const View searched = text.substr(0, text.size() - 1);  // Leaves a character for the path.
  for (auto at = searched.rfind(kPathMarker); at != View::npos && at > 0;
       at = searched.rfind(kPathMarker, at - 1)) {
    const View names = text.substr(0, at);
    const View path = text.substr(at + kPathMarker.size());
    if (at < slash) return {LocationKind::Layout, names, {}, path};
    if (at > slash + 1)
      return {LocationKind::LayoutModule, names.substr(0, slash), names.substr(slash + 1), path};
  }
  return {};
}

Match MatchLocation(View text) {
  if (TakePrefix(text, L"temp:"))
    return text.empty() ? Match() : Match{LocationKind::Temporary, {}, {}, text};
  if (TakePrefix(text, L"local:")) return MatchLocal(text);
  if (TakePrefix(text, L"layout:")) return MatchLayout(text);
  return {};
}

}  // namespace

LocationKind ParseStorageLocation(View text, std::vector<std::wstring>& parts, std::wstring& path) noexcept {
  parts.clear();
  const Match match = MatchLocation(text);
  if (match.kind == LocationKind::None) return match.kind;
  return IgnoringErrors(LocationKind::None, [&] {
    if (match.kind != LocationKind::Temporary)
      parts = {std::wstring(match.first), std::wstring(match.second)};
    path = match.path;
    return match.kind;
  });
}

bool IsStorageLocation(View text) noexcept { return MatchLocation(text).kind != LocationKind::None; }

StorageLocation ParseLocalLocation(View text) noexcept {
  const Match match = MatchLocation(text);
  if (match.kind != LocationKind::LocalDocument && match.kind != LocationKind::LocalValue) return {};
  return IgnoringErrors([&] {
    return StorageLocation{std::wstring(match.first), std::wstring(match.second), std::wstring(match.path)};
  });
}

}  // namespace vasko
