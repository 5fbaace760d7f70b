// Keeps the values of string features, and shows them in the host's records.
#include "model/string_feature_values.h"

#include <utility>

#include "common/host/borrowed.h"
#include "common/util/json_text.h"

namespace vasko {
namespace {

BorrowedFeature BorrowStringFeature(CapsDB* caps, const std::wstring& name) {
  BorrowedFeature record = BorrowFeature(caps, name);
  if (record && !record->IsType(L"string")) record.reset();
  return record;
}

// A record with a current value of ours. Its other pointers lead into the original.
struct RecordWithValue {
  RecordWithValue(BorrowedFeature lent, std::wstring text)
      : original(std::move(lent)), value(std::move(text)), record(*original) {
    record.current_value = value.c_str();
  }

  BorrowedFeature original;
  std::wstring value;
  FeatureRecord record;
};

}  // namespace

bool StringFeatureValues::SetValue(const std::wstring& name, const std::wstring& value) {
  if (!BorrowStringFeature(Caps(), name)) return false;
  kept_[name] = value;
  return true;
}

bool StringFeatureValues::ResetToDefault(const std::wstring& name) {
  const BorrowedFeature record = BorrowStringFeature(Caps(), name);
  if (!record) return false;
  kept_[name] = CopyText(record->default_value);
  if (CapsDB* caps = Caps()) caps->NotifyStringValue(name.c_str());
  return true;
}

FeatureValues StringFeatureValues::SetValues(const FeatureValues& values) {
  FeatureValues refused;
  for (const auto& [name, value] : values) {
    if (!SetValue(name, value)) refused.emplace(name, value);
  }
  return refused;
}

std::vector<std::wstring> StringFeatureValues::ResetToDefaults(const std::vector<std::wstring>& names) {
  std::vector<std::wstring> refused;
  for (const std::wstring& name : names) {
    if (!ResetToDefault(name)) refused.push_back(name);
  }
  return refused;
}

SharedFeature StringFeatureValues::GetFeature(const std::wstring& name) {
  BorrowedFeature record = BorrowStringFeature(Caps(), name);
  if (!record) return nullptr;

  const auto kept = kept_.find(name);
  if (kept == kept_.end()) {
    kept_.emplace(CopyText(record->name), CopyText(record->current_value));
  } else if (record->forced) {
    kept->second = CopyText(record->current_value);
  } else {
    const auto shown = std::make_shared<RecordWithValue>(std::move(record), kept->second);
    return {shown, &shown->record};
  }
  return record;
}

void StringFeatureValues::Reload(const std::vector<std::wstring>& names) {
  for (const std::wstring& name : names) {
    const auto kept = kept_.find(name);
    if (kept == kept_.end()) continue;
    if (const BorrowedFeature record = BorrowFeature(Caps(), name))
      kept->second = CopyText(record->current_value);
  }
}

void StringFeatureValues::Commit(const std::vector<std::wstring>& names) {
  FeatureValues values;
  for (const std::wstring& name : names) {
    if (const auto kept = kept_.find(name); kept != kept_.end()) values.insert(*kept);
  }
  if (CapsDB* caps = Caps()) caps->SetMultiple(WriteJson(values).c_str());
}

std::wstring StringFeatureValues::WriteJson(const FeatureValues& values) {
  std::wstring text;
  for (const auto& [name, value] : values) {
    text +=
        (text.empty() ? L"{\"" : L",\"") + EscapeJsonString(name) + L"\":\"" + EscapeJsonString(value) + L'"';
  }
  return text.empty() ? text : text + L'}';
}

}  // namespace vasko
