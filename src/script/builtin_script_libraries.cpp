// A library is bound only when a script asks for it. luabind compiles slowly, so all of them share this file.
#include "script/builtin_script_libraries.h"

#include <luabind/get_main_thread.hpp>

#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#include "common/system/file_util.h"
#include "common/util/make_shared.h"
#include "common/util/text_encoding.h"
#include "script/base64.h"
#include "script/lua_table_builder.h"
#include "script/lua_value_list.h"
#include "script/luabind_api.h"
#include "script/native/memory.h"
#include "script/native/native_module.h"

namespace vasko {
namespace {

using luabind::def;
using Text = const std::string&;
using Word = std::uint32_t;

// Takes any number of arguments. What is no number counts as 0.
template <class Operation>
int CombineBits(lua_State* state) {
  return RaisingScriptErrors(state, [&] {
    const LuaValueList arguments = PopArguments(state);
    Word result = WrapToUint32(arguments.GetNumber(0));
    for (int i = 1; i < arguments.Count(); ++i)
      result = Operation()(result, WrapToUint32(arguments.GetNumber(i)));
    return LuaValueList(state).AddNumber(result).PushAll();
  });
}

Word Xor(Word a, Word b) { return a ^ b; }
Word Not(Word a) { return ~a; }
Word ShiftLeft(Word a, Word count) { return a << (count & 31); }
Word ShiftRight(Word a, Word count) { return a >> (count & 31); }

void RegisterBit(lua_State* state) {
  LuaTableBuilder(state)
      .Table("Bit")
      .FunctionWithoutUpvalue("AND", CombineBits<std::bit_and<Word>>)
      .FunctionWithoutUpvalue("OR", CombineBits<std::bit_or<Word>>)
      .End();
  luabind::module(
      state, "Bit")[(def("XOR", Xor), def("NOT", Not), def("LSHIFT", ShiftLeft), def("RSHIFT", ShiftRight))];
}

std::string FromCodePage(Text text, Word code_page) { return WideToUtf8(MultiByteToWide(text, code_page)); }
std::string ToCodePage(Text text, Word code_page) { return WideToMultiByte(Utf8ToWide(text), code_page); }
std::string FromUiCodePage(Text text) { return FromCodePage(text, GetUiCodePage()); }
std::string ToUiCodePage(Text text) { return ToCodePage(text, GetUiCodePage()); }

void RegisterUtf8(lua_State* state) {
  luabind::module(state, "UTF8")[(def("encode", FromUiCodePage), def("encode", FromCodePage),
                                  def("decode", ToUiCodePage), def("decode", ToCodePage))];
}

std::string EncodeText(Text text) { return EncodeBase64(AsBytes(text)); }

std::string EncodeMemory(const Native::Memory& memory) {
  if (!memory.data_address()) return {};
  return EncodeBase64(AsBytes({Native::BytesAt(memory.data_address()), memory.size()}));
}

std::string DecodeToText(Text text) { return std::string(AsText(DecodeBase64(text).value_or(Bytes()))); }

Native::Memory DecodeToMemory(lua_State* state, Text text) {
  // The result needs its class, whether or not the script has asked for Native. What luabind registers keeps
  // the thread that it was given, so that must not be a coroutine.
  lua_State* main_thread = luabind::get_main_thread(state);
  RunQuietly(main_thread, [&] { RegisterNativeModule(main_thread); });

  const std::string bytes = DecodeToText(text);
  Native::Memory memory;
  if (!bytes.empty()) memory.deepcopy({Native::AddressOf(bytes.data()), bytes.size()});
  return memory;
}

void RegisterBase64(lua_State* state) {
  luabind::module(state, "Base64")[(def("decode_bin", DecodeToMemory), def("decode", DecodeToText),
                                    def("encode", EncodeMemory), def("encode", EncodeText))];
}

template <bool (*kOperation)(const std::wstring&)>
bool OnPath(Text path) {
  return kOperation(Utf8ToWide(path));
}

template <auto kCopy>
bool Copy(Text source, Text target, bool overwrite) {
  return kCopy(Utf8ToWide(source), Utf8ToWide(target), overwrite);
}

template <auto kCopy>
bool CopyNew(Text source, Text target) {
  return Copy<kCopy>(source, target, false);
}

bool MakeDir(Text path) { return FileUtil::MakeDir(Utf8ToWide(path)); }

void RegisterFile(lua_State* state) {
  luabind::module(
      state, "File")[(def("exists", OnPath<FileUtil::Exists>), def("copy", CopyNew<FileUtil::Copy>),
                      def("copy", Copy<FileUtil::Copy>), def("remove", OnPath<FileUtil::Remove>),
                      def("exists_dir", OnPath<FileUtil::DirectoryExists>),
                      def("copy_dir", CopyNew<FileUtil::CopyDir>), def("copy_dir", Copy<FileUtil::CopyDir>),
                      def("remove_dir", OnPath<FileUtil::RemoveDir>), def("make_dir", MakeDir))];
}

Word AnsiLength(Text text) { return MultiByteToWide(text, CP_ACP).size(); }

void RegisterAnsi(lua_State* state) { luabind::module(state, "ANSI")[def("ansistr_len", AnsiLength)]; }

constexpr struct {
  const char* name;
  void (*bind)(lua_State*);
} kLibraries[] = {
    {"Bit", RegisterBit},       {"UTF8", RegisterUtf8},
    {"Base64", RegisterBase64}, {"Native", RegisterNativeModule},
    {"File", RegisterFile},     {"ANSI", RegisterAnsi},
};

std::vector<std::string> LibraryNames() {
  std::vector<std::string> names;
  for (const auto& library : kLibraries) names.emplace_back(library.name);
  return names;
}

}  // namespace

std::shared_ptr<BuiltinScriptLibraries> BuiltinScriptLibraries::Create() {
  return MakeShared(new (std::nothrow) BuiltinScriptLibraries());
}

BuiltinScriptLibraries::BuiltinScriptLibraries() : LuaModuleProvider(LibraryNames()) {}

bool BuiltinScriptLibraries::Open(lua_State* state, const std::string& name) {
  for (const auto& library : kLibraries) {
    if (name != library.name) continue;
    library.bind(state);
    return true;
  }
  return false;
}

}  // namespace vasko
