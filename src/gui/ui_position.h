// Where the driver's user interface shows each feature: in which screens, tabs and groups.
#pragma once

#include <json/forwards.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vasko {

class LocalStorage;

class UiPosition {
 public:
  // Outermost first.
  std::vector<std::wstring> GetFeaturePositions(const std::wstring& feature) const;
  // The position that stands for the element: the element itself, unless the data name another.
  std::wstring GetSubstituteParent(const std::wstring& element) const;
  bool IsNotDisplayed(const std::wstring& element) const { return not_displayed_.contains(element); }

 private:
  friend class UiPositionLoader;

  std::map<std::wstring, std::vector<std::wstring>> feature_positions_;
  std::map<std::wstring, std::wstring> substitute_parents_;
  std::set<std::wstring> not_displayed_;
};

class UiPositionLoader {
 public:
  // The model's own positions, and the common ones where it has none. A missing file contributes nothing.
  static UiPosition Create(LocalStorage& storage, const std::wstring& model_name);

 private:
  // Leaves the entries that are there already.
  static void AddMissing(const Json::Value& document, UiPosition& positions);
};

}  // namespace vasko
