// Structure layouts and objects, as scripts see them.
#include "script/native/struct.h"

#include "tests/script/native/native_fixture.h"

namespace vasko {
namespace {

using NativeStruct = NativeTest;

TEST_F(NativeStruct, PacksByItsOwnRule) {
  Expect({
      {R"(function image(layout)
            return hex(layout:instance():set_int('a', 0xa1a2a3a4):set_int('b', 0xb1b2b3b4):set_int('c', 0xc1c2c3c4):memory())
          end)",
       ""},
      {"image(Struct():byte('a'):dword('b'):word('c'):pack())", "'a4000000b4b3b2b1c4c30000'"},
      {"image(Struct():word('a'):byte('b'):word('c'):pack())", "'a4a3b400c4c3'"},
      {"image(Struct():byte('a'):word('b'):int('c'):pack())", "'a4b4b300c4c3c2c1'"},
      {"image(Struct():dword('a'):dword('b'):pack(0))", "'00a4a3a2a100b4b3b2b1'"},
      {"image(Struct():dword('a'):dword('b'):pack(2))", "'0000a4a3a2a10000b4b3b2b1'"},
      {"image(Struct():byte('a'):byte('a'):byte_array('x', 65538):byte('b'):pack())", "'a4000000b4'"},
      {"image(Struct():dword('a')), image(Struct():dword('a'):pack():pack())", "'', ''"},
      {R"(local outer = Struct():dword('a'):struct('s', Struct():dword('x'):dword('y'):pack()):pack()
          local o = outer:instance()
          o:get_struct('s'):set_dword('x', 1)
          return hex(o:memory()))",
       "'00000000000000000100000000000000'"},
      {"Struct():struct('s', Struct():word('w')):byte_boundary(), Struct():ptr('p'):byte_boundary()", "2, 4"},
  });
}

TEST_F(NativeStruct, TheFieldDecidesWhatIsReadAndWritten) {
  Expect({
      {R"(point = Struct():word('x'):word('y'):pack()
          o = Struct():dword('d'):word_array('w', 2):byte_array('t', 4):ptr('p', 2):ptr_array('ps', 2)
                      :ptr_array('sized', 3, 2):struct_array('points', point, 2):pack():instance())",
       ""},
      {"o:set_byte('d', 0xffffffff):get_byte('d')", "-1"},
      {"o:set_word_array('w', 2, -2):get_int_array('w', 2), o:get_word('w')", "65534, 0"},
      {"o:set_string('t', 'abcdef'):get_string('t'), o:get_string_array('t', 3), o:get_ptr('p'):value()",
       "'abcd', 'cd', '0'"},
      {R"(o:set_string('t', 'x\0y'):get_string('t'), o:get_string_array('t', 3))", "'x', 'cd'"},
      {"o:get_string('p'), o:set_string('p', 'text'):get_string('p'), o:get_ptr('p'):memory():as_string()",
       "'', 'text', 'te'"},
      {"o:set_ptr_array('sized', 2, o:get_ptr('p')):get_ptr_array('sized', 2):memory():as_string()", "'tex'"},
      {"o:set_string_array('ps', 2, 'two'):get_string_array('ps', 2), o:get_ptr_array('ps', "
       "2):memory():size()",
       "'two', 0"},
      {"hex(o:set_struct_array('points', 2, point:instance():set_word('y', 7)):get_struct_array('points', "
       "2):memory())",
       "'00000700'"},
      {"o:get_dword('p'), o:get_string('d'), o:get_ptr('d'):value(), o:get_struct('d'):get_word('x'), "
       "o:get_int('D')",
       "0, '', '0', 0, 0"},
      {R"(local before = hex(o:memory())
          o:set_dword('p', 1):set_string('d', 'x'):set_ptr('d', o:get_ptr('p')):set_struct('d', o):set_int('points', 1)
          return hex(o:memory()) == before)",
       "true"},
  });
}

TEST_F(NativeStruct, NoAccessLeavesTheFieldOrTheBlock) {
  Expect({
      {R"(room = Memory(12):copy_string('aaaabbbbcccc')
          middle = room:ptr(4):move(1):memory()
          pair = Struct():word_array('w', 2):pack()
          long = Struct():byte_array('t', 8):pack())",
       ""},
      {R"(local o = pair:assign(middle):set_word_array('w', 0, 0):set_word_array('w', 3, 0)
          return o:get_word_array('w', 0), o:get_word_array('w', 3))",
       "0, 0"},
      {"pair:assign(middle, 0):set_word('w', 1):get_word('w')", "0"},
      {"pair:assign(room, 4):set_word('w', 1):get_word('w')", "0"},
      // Nothing tells how many elements lie behind a pointer.
      {"pair:assign(middle, 2):memory():as_string()", "'cccc'"},
      {"long:assign(middle):set_string('t', 'four'):set_byte_array('t', 5, 0):get_string('t')", "''"},
      {R"(local holder = Struct():dword('a'):struct('s', pair):pack()
          holder:assign(middle):set_struct('s', pair:instance()):get_struct('s'):set_word('w', 0)
          holder:assign(room):set_struct('s', pair:assign(Memory(2))):set_struct('s', pair:assign(Memory(0))))",
       ""},
      {"room:as_string()", "'aaaabbbbcccc'"},
      // A view into an array of our own knows where its bytes end.
      {R"(local owner = Struct():struct('s', pair):dword('after'):pack():instance()
          local inner = owner:get_struct('s'):memory()
          pair:assign(inner, 2):set_word('w', 1)
          return owner:get_dword('after'), pair:assign(inner, 1):set_word('w', 2):get_word('w'))",
       "0, 2"},
      {"long:assign(middle):set_string('t', 'fit'):get_string('t'), pair:assign(room, "
       "3):memory():as_string()",
       "'fit', 'cccc'"},
  });
}

TEST_F(NativeStruct, ObjectsKeepAliveWhatTheyView) {
  Expect({
      {R"(function inner() return Struct():ptr('p'):pack() end
          function outer() return Struct():struct('s', inner()):pack() end
          child = outer():instance():get_struct('s'):set_string('p', 'child')
          parent = outer():instance(); parent:get_struct('s'):set_string('p', 'parent')
          second = inner():assign(Memory(8), 2):set_string('p', 'second')
          again = inner():assign(inner():instance():set_string('p', 'again'):memory())
          copied = outer():instance():set_struct('s', inner():instance():set_string('p', 'copied'))
          churn())",
       ""},
      {"child:get_string('p'), second:get_string('p'), again:get_string('p')", "'child', 'second', 'again'"},
      {"parent:get_struct('s'):get_string('p'), copied:get_struct('s'):get_string('p')",
       "'parent', 'copied'"},
  });
}

TEST(NativeLayouts, ThatHoldEachOtherAreStillFreed) {
  auto first = std::make_shared<Native::Struct>();
  auto second = std::make_shared<Native::Struct>();
  first->AddStructs("self", *first, 1).AddStructs("other", *second, 1).pack();
  second->AddStructs("other", *first, 1).pack();
  const std::weak_ptr<Native::Struct> watched = second;
  second.reset();
  EXPECT_FALSE(watched.expired());
  first.reset();
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace vasko
