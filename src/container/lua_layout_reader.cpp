// A table with an array part is a list, of which only number keys count; any other is a record, of which only
// string keys count.
#include "container/lua_layout_reader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "common/util/text_encoding.h"
#include "container/di_loader.h"
#include "script/lua_table_ref.h"

namespace vasko {
namespace {

// The reader recurses on the stack of the application's thread.
constexpr size_t kMaxDepth = 256;

bool IsList(const LuaTableRef& table) { return table.Length() != 0; }

std::wstring TextOr(LuaStackRef value, const std::wstring& fallback) {
  return value.IsString() ? Utf8ToWide(value.ToString()) : fallback;
}

class LayoutReader {
 public:
  explicit LayoutReader(DIContainerImpl& container) : container_(container) {}

  void ReadModule(LuaStackRef value, bool top_level, const std::wstring& default_name) {
    Visit(value, [&](LuaTableRef& module) {
      if (IsList(module)) return;
      const std::wstring type = TextOr(module.Field("type"), {});
      const std::wstring name = TextOr(module.Field("name"), default_name);
      if (!top_level) {
        container_.BeginChild(name, type);
      } else if (type.empty()) {
        container_.BeginRoot();
      } else {
        container_.BeginComponent(name, type);
      }
      ReadParams(module.Field("params"));
      ReadChildren(module.Field("modules"));
      top_level ? container_.EndComponent() : container_.EndChild();
    });
  }

 private:
  // Hands `read` a cursor over the value, unless that is no table or one that is being read already.
  template <class Read>
  void Visit(LuaStackRef value, Read read) {
    LuaTableRef table = value.ToTable();
    if (!value.IsTable() || std::ranges::count(open_tables_, table.Identity())) return;
    if (open_tables_.size() == kMaxDepth) throw std::runtime_error("the layout is nested too deeply");
    open_tables_.push_back(table.Identity());
    read(table);
    open_tables_.pop_back();
  }

  void ReadParams(LuaStackRef value) {
    Visit(value, [&](LuaTableRef& params) {
      if (!IsList(params)) ReadMembers(params);
    });
  }

  void ReadChildren(LuaStackRef value) {
    Visit(value, [&](LuaTableRef& modules) {
      while (IsList(modules) && modules.Next()) {
        if (modules.Key().IsNumber()) ReadModule(modules.Value(), false, {});
      }
    });
  }

  void ReadMembers(LuaTableRef& table) {
    while (table.Next()) {
      const LuaStackRef key = table.Key();
      if (IsList(table) && key.IsNumber()) ReadValue(table.Value(), std::to_wstring(key.ToInteger()));
      if (!IsList(table) && key.IsString()) ReadValue(table.Value(), Utf8ToWide(key.ToString()));
    }
  }

  void ReadValue(LuaStackRef value, const std::wstring& name) {
    switch (value.Type()) {
      case LUA_TBOOLEAN:
        return container_.Add(DI::Boolean(value.ToBoolean()), name);
      case LUA_TNUMBER:
        return container_.Add(DI::Integer(value.ToInteger()), name);
      case LUA_TSTRING:
        return AddLayoutText(container_, Utf8ToWide(value.ToString()), name);
      case LUA_TTABLE:
        return Visit(value, [&](LuaTableRef& table) {
          container_.BeginSet(IsList(table) ? DI::Set::Array::kType : DI::Set::Hash::kType, name);
          ReadMembers(table);
          container_.EndSet();
        });
    }
  }

  DIContainerImpl& container_;
  std::vector<const void*> open_tables_;
};

}  // namespace

void ReadLuaLayout(lua_State* state, DIContainerImpl& container, const std::wstring& default_name) {
  LayoutReader(container).ReadModule(LuaStackRef(state, -1), true, default_name);
}

}  // namespace vasko
