// Questions to the capability database that screens and scripts share.
#include "common/host/capabilities.h"

#include <cwchar>

#include "common/host/borrowed.h"
#include "common/util/guards.h"

namespace vasko {

std::vector<std::wstring> GetPickOneElementNames(const FeatureRecord* record, bool skip_disabled) noexcept {
  return IgnoringErrors([&] {
    std::vector<std::wstring> names;
    for (const OptionNode& option : HostList(record ? record->Options() : nullptr)) {
      if (option.name && !(skip_disabled && option.disabled)) names.emplace_back(option.name);
    }
    return names;
  });
}

bool IsSynchroCutName(const wchar_t* name) noexcept { return name && std::wcsstr(name, L"synchrocut"); }

bool GetSynchroCutMaxSize(PaperPair* size, CapsDB* caps, bool inch) noexcept {
  if (!size) return false;
  return IgnoringErrors([&] {
    const auto set_by_user = ReadCapsValue(caps, L"synchrocut_setmaxcutsize");
    if (set_by_user != L"off") return set_by_user == L"on";

    const auto feature =
        BorrowFeature(caps, inch ? L"synchrocut_maxcutsize_inch" : L"synchrocut_maxcutsize_mm");
    const RangePart* range = feature ? feature->Range() : nullptr;
    if (range) size->y = range->maximum;
    return range != nullptr;
  });
}

}  // namespace vasko
