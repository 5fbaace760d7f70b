// Whole-text tests against regular expressions.
#include "common/util/pattern.h"

#include "common/util/win32.h"

#include <boost/xpressive/xpressive_dynamic.hpp>

#include <map>

#include "common/util/guards.h"

namespace vasko {
namespace {

using boost::xpressive::wcregex;

// Entries are never changed or removed, so a reference to one may be used outside the lock.
class CompiledPatterns {
 public:
  const wcregex& Get(std::wstring_view pattern) {
    AcquireSRWLockExclusive(&lock_);
    const ScopeExit release([this] { ReleaseSRWLockExclusive(&lock_); });
    auto entry = patterns_.find(pattern);
    if (entry == patterns_.end()) {
      entry = patterns_
                  .emplace(pattern, wcregex::compile(pattern.data(), pattern.size(),
                                                     boost::xpressive::regex_constants::ECMAScript))
                  .first;
    }
    return entry->second;
  }

 private:
  SRWLOCK lock_ = SRWLOCK_INIT;
  std::map<std::wstring, wcregex, std::less<>> patterns_;
};

CompiledPatterns compiled_patterns;

bool IsLiteral(std::wstring_view pattern) {
  for (const wchar_t c : pattern) {
    // Type names are mostly lower-case letters, and none of those is special.
    if ((c < L'a' || c > L'z') && std::wstring_view(L"\\^$.|?*+()[]{}").find(c) != pattern.npos) return false;
  }
  return true;
}

}  // namespace

bool MatchesPattern(std::wstring_view text, std::wstring_view pattern) {
  const bool open_ended = pattern.ends_with(L".*");
  const std::wstring_view stem = pattern.substr(0, pattern.size() - (open_ended ? 2 : 0));
  if (IsLiteral(stem)) return open_ended ? text.starts_with(stem) : text == stem;
  return regex_match(text.data(), text.data() + text.size(), compiled_patterns.Get(pattern));
}

std::optional<std::pair<std::wstring, std::wstring>> MatchPathSplitPattern(std::wstring_view path) noexcept {
  const std::size_t at = path.rfind(L'\\');
  if (at == path.npos || at == 0 || at + 1 == path.size()) return std::nullopt;
  return IgnoringErrors([&] {
    return std::make_optional<std::pair<std::wstring, std::wstring>>(path.substr(0, at), path.substr(at + 1));
  });
}

}  // namespace vasko
