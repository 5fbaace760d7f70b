// Walks a JSON document into a container. What has no place in a layout is skipped without a word.
#include "container/dij_loader.h"

#include "common/storage/documents.h"
#include "common/storage/local_storage.h"
#include "common/util/json_access.h"
#include "common/util/json_text.h"
#include "common/util/text_encoding.h"

namespace vasko {
namespace {

class DocumentReader {
 public:
  DocumentReader(DIContainerImpl& container, const std::wstring& layout_name)
      : container_(container), layout_name_(layout_name) {}

  void ReadRoot(const Json::Value& module) {
    if (!module.isObject()) return;
    // Without a type there is no factory, and so no root component.
    container_.BeginComponent(NameOf(module), JsonMemberText(module, L"type"));
    ReadContents(module);
    container_.EndComponent();
  }

 private:
  std::wstring NameOf(const Json::Value& module) const {
    const std::wstring name = JsonMemberText(module, L"name");
    return name.empty() ? layout_name_ : name;
  }

  void ReadChild(const Json::Value& module) {
    if (!module.isObject()) return;
    container_.BeginChild(NameOf(module), JsonMemberText(module, L"type"));
    ReadContents(module);
    container_.EndChild();
  }

  void ReadContents(const Json::Value& module) {
    if (const Json::Value& params = module["params"]; params.isObject()) ReadMembers(params);
    if (const Json::Value& children = module["modules"]; children.isArray()) {
      for (const Json::Value& child : children) ReadChild(child);
    }
  }

  // An array's elements are named by their positions.
  void ReadMembers(const Json::Value& set) {
    for (auto member = set.begin(); member != set.end(); ++member) {
      ReadValue(*member, set.isArray() ? std::to_wstring(member.index()) : Utf8ToWide(member.name()));
    }
  }

  void ReadValue(const Json::Value& value, const std::wstring& name) {
    if (value.type() == Json::intValue && value.isInt()) {
      container_.Add(DI::Integer(value.asInt()), name);
    } else if (value.isBool()) {
      container_.Add(DI::Boolean(value.asBool()), name);
    } else if (value.isString()) {
      AddLayoutText(container_, JsonStringToWide(value), name);
    } else if ((value.isArray() || value.isObject()) && !value.empty()) {
      container_.BeginSet(value.isArray() ? DI::Set::Array::kType : DI::Set::Hash::kType, name);
      ReadMembers(value);
      container_.EndSet();
    }
  }

  DIContainerImpl& container_;
  const std::wstring& layout_name_;
};

}  // namespace

bool DijLoader::LoadText(DIContainerImpl& container, const std::wstring& name, const std::string& text) {
  Json::Value document;
  std::wstring messages;
  if (!ParseJson(text, document, &messages)) {
    ShowJsonSyntaxError(name, messages);
    return false;
  }
  DocumentReader(container, name).ReadRoot(document);
  return true;
}

bool DijLoader::LoadFile(DIContainerImpl& container, const std::wstring& folder, const std::wstring& name) {
  const Json::Value* document = storage_->ReadOnlyLayer().GetDocument(folder, name + L'.' + Extension());
  if (document) DocumentReader(container, name).ReadRoot(*document);
  return document != nullptr;
}

}  // namespace vasko
