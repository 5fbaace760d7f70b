// Bit, UTF8, Base64, File and ANSI as scripts see them.
#include "script/builtin_script_libraries.h"

#include "common/util/text_encoding.h"
#include "tests/script/script_fixture.h"
#include "tests/support/scratch.h"

namespace vasko {
namespace {

constexpr char kNoMatch[] = "error: No matching overload";

class BuiltinLibraries : public testing::Test {
 protected:
  BuiltinLibraries() { script_.Host().AddProvider(BuiltinScriptLibraries::Create()); }

  void Expect(const std::string& library, std::initializer_list<LuaCase> cases) {
    EXPECT_EQ(script_.Eval(library), "nil");
    ASSERT_TRUE(script_.Host().OpenProvidedModule(library));
    script_.Expect(cases);
  }

  ScriptFixture script_;
};

TEST_F(BuiltinLibraries, Bit) {
  Expect("Bit",
         {
             {"Bit.AND(), Bit.OR()", "0, 0"},
             {"Bit.AND(-1, 255), Bit.AND(7, 6.9, 2^32 + 3), Bit.AND(1, '1')", "255, 2, 0"},
             {"Bit.OR(1, 'x'), Bit.OR(2^31, 1), Bit.OR(-1.5)", "1, 2147483649, 4294967295"},
             {"local t = {} for i = 1, 30 do t[i] = 2^(i - 1) end return Bit.OR(unpack(t))", "1073741823"},
             {"Bit.NOT(0), Bit.NOT(-1), Bit.XOR(6, 3)", "4294967295, 0, 5"},
             {"Bit.LSHIFT(1, 33), Bit.LSHIFT(3, 31), Bit.RSHIFT(2147483648, 31)", "2, 2147483648, 1"},
             {"Bit.XOR(1)", kNoMatch},
             {"Bit.NOT('1')", kNoMatch},
         });
}

TEST_F(BuiltinLibraries, Utf8AndAnsi) {
  Expect("UTF8",
         {
             {R"(UTF8.encode('\233', 1252), UTF8.encode('\233', 1251))", "'\xC3\xA9', '\xD0\xB9'"},
             {R"(UTF8.decode('\195\169', 1252), UTF8.decode('\195', 1252), UTF8.encode('a', 12345))",
              "'\xE9', '', ''"},
             {R"(UTF8.encode('\233'))", "'" + WideToUtf8(MultiByteToWide("\xE9", GetUiCodePage())) + "'"},
             {"UTF8.decode('plain')", "'plain'"},
             {"UTF8.encode(12)", kNoMatch},
         });
  Expect("ANSI", {{R"(ANSI.ansistr_len(''), ANSI.ansistr_len('abc\0de'))", "0, 3"}});
}

TEST_F(BuiltinLibraries, Base64) {
  Expect("Base64",
         {
             {"Base64.encode('abc'), Base64.encode('ab'), Base64.encode('a'), Base64.encode('')",
              "'YWJj', 'YWI=', 'YQ==', ''"},
             {R"(Base64.encode('\0\251\255\254'))", "'APv//g=='"},
             {"Base64.decode('APv//g=='):byte(1, -1)", "0, 251, 255, 254"},
             {"Base64.decode('YWI='), Base64.decode('YWI'), Base64.decode('YQ==!?')", "'ab', 'ab', 'a'"},
             {R"(Base64.decode('YW I'), Base64.decode('YWJj\n'), Base64.decode('YW\200I'))", "'', '', ''"},
             {"Base64.decode('YW}!'):byte(1, -1)", "97, 96, 0"},
             {"Base64.decode('Y'):byte(1, -1)", "96, 0, 0"},
             // Nobody has asked for Native, and the coroutine is gone before its class is used again.
             {"coroutine.wrap(function() return Base64.decode_bin('YWJj'):as_string() end)()", "'abc'"},
             {"collectgarbage() return Base64.encode(Base64.decode_bin('APv//g=='))", "'APv//g=='"},
             {"Base64.decode_bin('!'):size(), Base64.encode(Base64.decode_bin(''))", "0, ''"},
         });
  ASSERT_TRUE(script_.Host().OpenProvidedModule("Native"));
  EXPECT_EQ(script_.Eval("Base64.encode(Native.Memory(2))"), "'AAA='");
}

TEST_F(BuiltinLibraries, File) {
  const ScratchFolder folder;
  folder.Write(L"\u00E9.txt", "new");
  folder.Write(L"from\\b.txt", "old");
  script_.Eval("d = [[" + WideToUtf8(folder.Path()) + R"(]] a = d .. '\195\169.txt' b = d .. 'from\\b.txt')");
  Expect("File",
         {
             {"File.exists(a), File.exists(d .. 'none'), File.exists_dir(a), File.exists_dir(d)",
              "true, false, false, true"},
             {"File.copy(a, b), File.copy(a, b, false), File.copy(a, b, true)", "false, false, true"},
             {"File.copy(a, b, 1)", kNoMatch},
             {"File.copy_dir(d .. 'from', d .. 'to'), File.copy_dir(d .. 'from', d .. 'to')", "true, false"},
             {"File.copy_dir(d .. 'from', d .. 'to', true)", "true"},
             {R"(local f = io.open(d .. 'to\\b.txt') return f:read('*a'), f:close())", "'new', true"},
             {"File.remove(a), File.exists(a), File.remove_dir(d .. 'to'), File.exists_dir(d .. 'to')",
              "true, false, true, false"},
             {R"(File.make_dir(d .. 'x\\y'), File.exists_dir(d .. 'x\\y'))", "true, true"},
         });
}

}  // namespace
}  // namespace vasko
