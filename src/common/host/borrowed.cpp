// Whatever is taken from the host here goes back to it on every path.
#include "common/host/borrowed.h"

#include "common/util/guards.h"

namespace vasko {
namespace {

LangDB* WordingsOf(PrintDatabasesIF* databases) { return databases ? databases->GetLangDB() : nullptr; }

}  // namespace

std::wstring CopyText(const wchar_t* text) {
  if (!text) return {};
  // Measuring is the first read of the host's memory, so a wild pointer faults under the trap.
  return {text, TrappingFaults([&] { return std::char_traits<wchar_t>::length(text); })};
}

void FeatureReleaser::operator()(const FeatureRecord* record) const noexcept {
  IgnoringErrors([&] { caps->ReleaseFeature(const_cast<FeatureRecord*>(record)); });
}

BorrowedFeature BorrowFeature(CapsDB* caps, const std::wstring& name) {
  return {caps ? caps->GetFeature(name.c_str()) : nullptr, FeatureReleaser{caps}};
}

std::optional<std::wstring> ReadCapsValue(CapsDB* caps, const std::wstring& name) {
  wchar_t* value = caps ? caps->GetValue(name.c_str()) : nullptr;
  if (!value) return std::nullopt;
  const ScopeExit give_back([&] { caps->FreeValue(value); });
  return CopyText(value);
}

std::optional<std::vector<std::wstring>> ReadDataItems(CapsDB* caps, const std::wstring& name) {
  if (!caps) return std::nullopt;
  DataItemNode* head = caps->GetDataItems(name.c_str());
  const ScopeExit give_back([&] { caps->ReleaseDataItems(head); });
  if (!head) return std::nullopt;

  std::vector<std::wstring> texts;
  // As for the names: a wild link must not keep the list from going back.
  TrappingFaults([&] {
    for (const DataItemNode& item : HostList(head)) texts.push_back(CopyText(item.text));
  });
  return texts;
}

std::vector<std::wstring> CopyNames(const NameListNode* head) {
  std::vector<std::wstring> names;
  // The links are the host's too.
  TrappingFaults([&] {
    for (const NameListNode& node : HostList(head)) names.push_back(CopyText(node.name));
  });
  return names;
}

std::wstring ReadWording(PrintDatabasesIF* databases, const std::wstring& key, std::uint32_t flag) {
  LangDB* wordings = WordingsOf(databases);
  return CopyText(wordings ? wordings->GetWording(key.c_str(), flag) : nullptr);
}

std::wstring WordingOrKey(PrintDatabasesIF* databases, const std::wstring& key, std::uint32_t flag) {
  const std::wstring wording = ReadWording(databases, key, flag);
  return wording.empty() ? key : wording;
}

std::wstring ReadElementWording(PrintDatabasesIF* databases, const std::wstring& feature,
                                const std::wstring& element) {
  LangDB* wordings = WordingsOf(databases);
  return CopyText(wordings ? wordings->GetElementWording(feature.c_str(), element.c_str(), LangDB::kPlain)
                           : nullptr);
}

std::wstring ElementWordingOrName(PrintDatabasesIF* databases, const std::wstring& feature,
                                  const std::wstring& element) {
  const std::wstring wording = ReadElementWording(databases, feature, element);
  return wording.empty() ? element : wording;
}

}  // namespace vasko
