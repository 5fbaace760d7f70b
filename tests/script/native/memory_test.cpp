// Native's free functions, blocks, pointers and byte streams, as scripts see them.
#include "tests/script/native/native_fixture.h"

namespace vasko {
namespace {

using NativeMemory = NativeTest;

TEST_F(NativeMemory, FreeFunctionsSurviveASecondRegistration) {
  RegisterNativeModule(State());
  Expect({
      {"Native.platform()", "'x86'"},
      {"local s = Native.sizeof; return s'byte', s'word', s'dword', s'int', s'ptr', s'DWORD'",
       "1, 2, 4, 4, 4, 0"},
      {"Native.null_ptr():value(), Native.null_ptr():memory():size()", "'0', 0"},
      {"Native.sizeof(4)", kNoMatch},
      {"Memory('4')", kNoMatch},
      {"Memory(4):protect(0)", kNoMatch},
  });
}

// luabind words the message itself, and names each class by the name that scripts know it by.
TEST_F(NativeMemory, NoMatchListsTheFormsWithTheScriptNamesOfTheClasses) {
  const std::string no_match = "error: No matching overload found, candidates:\n";
  Expect({
      {"Memory(4):deepcopy(1)", no_match + "Memory& deepcopy(Memory&,Memory const&)"},
      {"Native.null_ptr():move('x')", no_match + "Pointer& move(Pointer&,unsigned int)"},
      {"Struct():assign(1)", no_match + "Object assign(Struct const&,Memory const&,unsigned short)\n"
                                        "Object assign(Struct const&,Memory const&)"},
      {"Struct():pack():instance():set_struct('s', 1)",
       no_match + "Object& set_struct(Object&,std::string const&,Object const&)"},
      {"Dll('kernel32'):with_ptr(1)", no_match + "Dll& with_ptr(Dll&,Pointer const&)"},
      {"ByteStream():write_string(1)", no_match + "ByteStream& write_string(ByteStream&,std::string const&)"},
  });
}

TEST_F(NativeMemory, OwnersStayWithinTheirSize) {
  Expect({
      {"local m = Memory(0); return m:size(), m:as_byte(), m:copy_string('x'):as_string(), m:ptr():value()",
       "0, 0, '', '0'"},
      {"hex(Memory(6):copy_string('hello'):copy_string('hi'))", "'6869006c6f00'"},
      {"Memory(3):copy_string('hello'):as_string()", "'hel'"},
      {"local m = Memory(3):copy_string('abc'); return m:as_word(), m:as_dword()", "25185, 0"},
      {R"(local m = Memory(4):copy_string('\255\255\255\255')
          return m:as_byte(), m:as_word(), m:as_dword(), m:as_int())",
       "255, 65535, 4294967295, -1"},
      {"Memory(2^32 + 2.9):size()", "2"},
      {"local made, message = pcall(Memory, -1); return made, message:match('bad_a')", "false, 'bad_a'"},
      {"local m = Memory(1); return rawequal(m, m:copy_string('')), rawequal(m, m:deepcopy(m))",
       "true, true"},
  });
}

TEST_F(NativeMemory, ViewsWriteOnlyWhenUnprotected) {
  Expect({
      {"owner = Memory(8):copy_string('abcdefg'); view = owner:ptr(2):move(1):memory()", ""},
      {"view:as_string(), view:as_dword() == 0x66656463", "'cd', true"},
      {"view:copy_string('XYZ'); return owner:as_string()", "'abcdefg'"},
      {"view:protect(false)", "false"},
      {"Struct():assign(view):memory():copy_string('XYZ'); return owner:as_string()", "'abcdefg'"},
      {"view:copy_string('XYZ'); return hex(owner)", "'616258595a006700'"},
      {"owner:ptr(4):move(3):move(-3) == owner:ptr(1), owner:ptr(1):move(1) == owner:ptr(1)", "true, false"},
      {"Memory(0):ptr(0x12AB):move(1):value(), Memory(0):ptr(4):move(-1):value()", "'12ab', 'fffffffc'"},
  });
}

TEST_F(NativeMemory, DeepCopiesAndEquality) {
  Expect({
      {"a = Memory(4):copy_string('abc'); shared = Memory(0):deepcopy(a); own = "
       "Memory(0):deepcopy(a:ptr():memory())",
       ""},
      {"a:copy_string('xyz'); return shared:as_string(), own:as_string()", "'xyz', 'abc'"},
      {"shared == a, own == a, a:ptr(1):memory() == a:ptr(4):memory()", "true, false, true"},
      {"Memory(0) == a, a == Memory(0), Memory(0) == Memory(0)", "false, false, true"},
      {"a:deepcopy(a):as_string()", "'xyz'"},
      {"local v = own:ptr():memory(); v:deepcopy(v); own:copy_string('new'); return v:as_string()", "'abc'"},
      {"own:deepcopy(own:ptr(2):memory()):as_string()", "'ne'"},
      {"hex(Memory(0):deepcopy(Memory(0):ptr(3):memory()))", "'000000'"},
  });
}

TEST_F(NativeMemory, StreamsWriteAValueWhollyOrNotAtAll) {
  Expect({
      {"hex(ByteStream():write_byte(256):write_byte(-1):write_byte(65.9):memory())", "'00ff41'"},
      {"hex(ByteStream():write_word(0x12345):write_dword({0x01020304, -2}):memory())",
       "'452304030201feffffff'"},
      {R"(hex(ByteStream():write_string('a\0b'):memory()))", "'610062'"},
      {R"(local s = ByteStream():write_byte({1, 2, '3'}):write_byte({1, k = 2}):write_byte({}):write_byte('1')
          return s:write_byte(nil):write_string(''):memory():ptr():value())",
       "'0'"},
      {"s = ByteStream():write_string('abc'); early = s:memory()", ""},
      {"s:write_string(('x'):rep(4093)); return s:memory():ptr() == early:ptr()", "true"},
      {"s:write_string(('y'):rep(20000)); churn(); return early:as_string()", "'abc'"},
      {"s:memory():as_string() == 'abc' .. ('x'):rep(4093) .. ('y'):rep(20000)", "true"},
  });
}

}  // namespace
}  // namespace vasko
