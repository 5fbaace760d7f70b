// The filter for one-time popups, which ask only while their values are not stored for the user.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "hook/popup/popups.h"

namespace vasko {

class PopupItem;

class OneTime {
 public:
  // Null when none of the popups is a one-time popup.
  static std::unique_ptr<OneTime> Create(std::shared_ptr<PopupItem> item, const PopupNames& popups);

  // When in doubt, true.
  bool IsToBeShown(const std::wstring& popup) const;

 private:
  using ValueMap = std::map<std::wstring, std::span<const wchar_t* const>>;
  enum class Need { Met, Missing, NotForThisJob };

  OneTime(std::shared_ptr<PopupItem> item, ValueMap values)
      : item_(std::move(item)), values_(std::move(values)) {}

  static ValueMap BuildValueMap(const PopupItem& item, const PopupNames& popups);
  Need NeedOf(const std::wstring& value) const;

  const std::shared_ptr<PopupItem> item_;
  const ValueMap values_;
};

}  // namespace vasko
