// The script names of the Native module, and the forms in which scripts may call each operation.
#include "script/native/native_module.h"

#include <luabind/return_reference_to_policy.hpp>

#include <memory>
#include <string_view>
#include <utility>

#include "script/luabind_api.h"
#include "script/native/byte_stream.h"
#include "script/native/dll.h"
#include "script/native/memory.h"
#include "script/native/struct.h"
#include "script/native/struct_object.h"

namespace vasko::Native {
namespace {

using luabind::class_;
using luabind::constructor;
using luabind::def;
using Name = const std::string&;

// The script gets the very object back that it called the method on.
auto Chained() { return luabind::return_reference_to(boost::arg<1>()); }

// Free functions.

Pointer NullPointer() { return {}; }

std::uint32_t LastError(lua_State* state) { return LastErrorOf(state); }

std::uint32_t SizeOf(Name type) {
  constexpr struct {
    std::string_view type;
    std::uint32_t size;
  } kSizes[] = {{"byte", 1}, {"word", 2}, {"dword", 4}, {"int", 4}, {"ptr", 4}};
  for (const auto& row : kSizes) {
    if (type == row.type) return row.size;
  }
  return 0;
}

luabind::scope Functions() {
  return def("null_ptr", NullPointer), def("get_last_error", LastError), def("sizeof", SizeOf),
         def("platform", platform);
}

// Memory and Pointer.

luabind::scope MemoryClass() {
  return class_<Memory>("Memory")
      .def(constructor<std::uint32_t>())
      .def("__eq", &Memory::operator==)
      .def("size", &Memory::size)
      .def("deepcopy", &Memory::deepcopy, Chained())
      .def("copy_string", &Memory::copy_string, Chained())
      .def("ptr", static_cast<Pointer (Memory::*)() const>(&Memory::ptr))
      .def("ptr", static_cast<Pointer (Memory::*)(std::uint32_t) const>(&Memory::ptr))
      .def("as_byte", &Memory::as_byte)
      .def("as_word", &Memory::as_word)
      .def("as_dword", &Memory::as_dword)
      .def("as_int", &Memory::as_int)
      .def("as_string", &Memory::as_string)
      .def("protect", &Memory::protect);
}

luabind::scope PointerClass() {
  return class_<Pointer>("Pointer")
      .def("__eq", &Pointer::operator==)
      .def("move", &Pointer::move, Chained())
      .def("memory", &Pointer::memory)
      .def("value", &Pointer::value);
}

// Object. Each accessor has a form for the first element, and one with "_array" that takes an index.

template <auto kGet>
auto GetFirst(const StructObject& object, Name field) {
  return (object.*kGet)(field, 1);
}

template <auto kSet, class Value>
StructObject& SetFirst(StructObject& object, Name field, Value value) {
  return (object.*kSet)(field, 1, value);
}

// luabind keeps the pointers to names until the scope is registered, so none can be put together here.
struct AccessorNames {
  const char *get, *get_array, *set, *set_array;
};

template <auto kGet, auto kSet, class Value>
void AddAccessors(class_<StructObject>& object, const AccessorNames& names) {
  object.def(names.get, GetFirst<kGet>)
      .def(names.get_array, kGet)
      .def(names.set, SetFirst<kSet, Value>, Chained())
      .def(names.set_array, kSet, Chained());
}

luabind::scope ObjectClass() {
  constexpr AccessorNames kNumberNames[] = {
      {"get_byte", "get_byte_array", "set_byte", "set_byte_array"},
      {"get_word", "get_word_array", "set_word", "set_word_array"},
      {"get_dword", "get_dword_array", "set_dword", "set_dword_array"},
      {"get_int", "get_int_array", "set_int", "set_int_array"},
  };
  class_<StructObject> object("Object");
  object.def("memory", &StructObject::memory);
  for (const AccessorNames& names : kNumberNames)
    AddAccessors<&StructObject::GetNumber, &StructObject::SetNumber, std::uint32_t>(object, names);
  AddAccessors<&StructObject::GetString, &StructObject::SetString, const std::string&>(
      object, {"get_string", "get_string_array", "set_string", "set_string_array"});
  AddAccessors<&StructObject::GetPointer, &StructObject::SetPointer, const Pointer&>(
      object, {"get_ptr", "get_ptr_array", "set_ptr", "set_ptr_array"});
  AddAccessors<&StructObject::GetStruct, &StructObject::SetStruct, const StructObject&>(
      object, {"get_struct", "get_struct_array", "set_struct", "set_struct_array"});
  return object;
}

// Struct.

template <FieldType kType>
Struct& AddNumbers(Struct& layout, Name field, std::uint16_t count) {
  return layout.AddNumbers(field, kType, count);
}

template <FieldType kType>
Struct& AddNumber(Struct& layout, Name field) {
  return layout.AddNumbers(field, kType, 1);
}

Struct& AddPointer(Struct& layout, Name field) { return layout.AddPointers(field, 0, 1); }
Struct& AddPointers(Struct& layout, Name field, std::uint16_t count) {
  return layout.AddPointers(field, 0, count);
}
Struct& AddSizedPointer(Struct& layout, Name field, std::uint32_t size) {
  return layout.AddPointers(field, size, 1);
}
Struct& AddStruct(Struct& layout, Name field, const Struct& nested) {
  return layout.AddStructs(field, nested, 1);
}

StructObject Instance(const Struct& layout) { return {layout, Memory(layout.size())}; }
StructObject Assign(const Struct& layout, const Memory& block) { return {layout, block}; }

luabind::scope StructClass() {
  return class_<Struct, std::shared_ptr<Struct>>("Struct")
      .def(constructor<>())
      .def("byte", AddNumber<FieldType::Byte>, Chained())
      .def("word", AddNumber<FieldType::Word>, Chained())
      .def("dword", AddNumber<FieldType::Dword>, Chained())
      .def("int", AddNumber<FieldType::Dword>, Chained())
      .def("ptr", AddSizedPointer, Chained())
      .def("ptr", AddPointer, Chained())
      .def("struct", AddStruct, Chained())
      .def("byte_array", AddNumbers<FieldType::Byte>, Chained())
      .def("word_array", AddNumbers<FieldType::Word>, Chained())
      .def("dword_array", AddNumbers<FieldType::Dword>, Chained())
      .def("int_array", AddNumbers<FieldType::Dword>, Chained())
      .def("ptr_array", &Struct::AddPointers, Chained())
      .def("ptr_array", AddPointers, Chained())
      .def("struct_array", &Struct::AddStructs, Chained())
      .def("pack", static_cast<Struct& (Struct::*)()>(&Struct::pack), Chained())
      .def("pack", static_cast<Struct& (Struct::*)(std::uint16_t)>(&Struct::pack), Chained())
      .def("size", &Struct::size)
      .def("byte_boundary", &Struct::byte_boundary)
      .def("instance", Instance)
      .def("assign", Assign)
      .def("assign", StructObject::InArray);
}

// Dll.

luabind::scope DllClass() {
  return class_<Dll>("Dll")
      .def(constructor<lua_State*, const std::string&>())
      .def("api", &Dll::api, Chained())
      .def("with_byte", &Dll::with_dword, Chained())
      .def("with_word", &Dll::with_dword, Chained())
      .def("with_dword", &Dll::with_dword, Chained())
      .def("with_int", &Dll::with_dword, Chained())
      .def("with_string", &Dll::with_string, Chained())
      .def("with_ptr", &Dll::with_ptr, Chained())
      .def("call", &Dll::call)
      .def("call_byte", &Dll::call_byte)
      .def("call_word", &Dll::call_word)
      .def("call_dword", &Dll::call_dword)
      .def("call_int", &Dll::call_int)
      .def("call_ptr", static_cast<Pointer (Dll::*)()>(&Dll::call_ptr))
      .def("call_ptr", static_cast<Pointer (Dll::*)(std::uint32_t)>(&Dll::call_ptr));
}

// ByteStream.

// The low bytes of a number, or of each in a table of numbers. Nothing at all for anything else.
std::string EncodeNumbers(const luabind::object& value, std::size_t width) {
  std::string bytes;
  const auto append = [&](const luabind::object& number) {
    const auto word = luabind::object_cast<std::uint32_t>(number);
    bytes.append(reinterpret_cast<const char*>(&word), width);
  };
  if (luabind::type(value) == LUA_TNUMBER) append(value);
  if (luabind::type(value) != LUA_TTABLE) return bytes;
  for (luabind::iterator entry(value), end; entry != end; ++entry) {
    if (luabind::type(entry.key()) != LUA_TNUMBER || luabind::type(*entry) != LUA_TNUMBER) return {};
    append(*entry);
  }
  return bytes;
}

template <std::size_t kWidth>
ByteStream& WriteNumbers(ByteStream& stream, const luabind::object& value) {
  return stream.Append(EncodeNumbers(value, kWidth));
}

luabind::scope ByteStreamClass() {
  return class_<ByteStream>("ByteStream")
      .def(constructor<>())
      .def("write_byte", WriteNumbers<1>, Chained())
      .def("write_word", WriteNumbers<2>, Chained())
      .def("write_dword", WriteNumbers<4>, Chained())
      .def("write_string", &ByteStream::Append, Chained())
      .def("memory", &ByteStream::memory);
}

}  // namespace
}  // namespace vasko::Native

namespace vasko {

void RegisterNativeModule(lua_State* state) {
  // A second registration would make every function its own ambiguous overload.
  const bool first = luaL_newmetatable(state, "Native.registered");
  lua_pop(state, 1);
  if (!first) return;

  using namespace Native;
  const auto add = [&](luabind::scope scope) { luabind::module(state, "Native")[std::move(scope)]; };
  add(Functions());
  add(MemoryClass());
  add(PointerClass());
  add((ObjectClass(), StructClass()));
  add(DllClass());
  add(ByteStreamClass());
}

}  // namespace vasko
