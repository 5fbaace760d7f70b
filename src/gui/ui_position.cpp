// Reading and merging the files of "gui/uiposition".
#include "gui/ui_position.h"

#include "common/storage/local_storage.h"
#include "common/util/json_access.h"

namespace vasko {
namespace {

constexpr wchar_t kFolder[] = L"gui/uiposition/";

}  // namespace

std::vector<std::wstring> UiPosition::GetFeaturePositions(const std::wstring& feature) const {
  const auto found = feature_positions_.find(feature);
  return found == feature_positions_.end() ? std::vector<std::wstring>() : found->second;
}

std::wstring UiPosition::GetSubstituteParent(const std::wstring& element) const {
  const auto found = substitute_parents_.find(element);
  return found == substitute_parents_.end() ? element : found->second;
}

UiPosition UiPositionLoader::Create(LocalStorage& storage, const std::wstring& model_name) {
  LocalStorage::ReadOnly& archive = storage.ReadOnlyLayer();
  UiPosition positions;
  const Json::Value* index = archive.GetDocument(kFolder, L"uiposition.json");
  if (!index) return positions;

  const std::wstring model_file = model_name.empty() ? L"" : JsonGetString(*index, L".model." + model_name);
  for (const std::wstring& file : {model_file, JsonMemberText(*index, L"common")}) {
    const Json::Value* document = file.empty() ? nullptr : archive.GetDocument(kFolder, file);
    if (document) AddMissing(*document, positions);
  }
  return positions;
}

void UiPositionLoader::AddMissing(const Json::Value& document, UiPosition& positions) {
  if (const Json::Value* features = JsonFindMember(document, L"feature_position")) {
    for (const std::wstring& name : JsonGetMemberNames(*features, L"")) {
      positions.feature_positions_.try_emplace(name, JsonGetStringArray(*features, name));
    }
  }
  if (const Json::Value* parents = JsonFindMember(document, L"substitute_parent_ui")) {
    for (const std::wstring& name : JsonGetMemberNames(*parents, L"")) {
      positions.substitute_parents_.try_emplace(name, JsonMemberText(*parents, name));
    }
  }
  for (const std::wstring& name : JsonGetStringArray(document, L".none_display_ui")) {
    positions.not_displayed_.insert(name);
  }
}

}  // namespace vasko
