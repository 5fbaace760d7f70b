// Qore.require and Qore.set_root over module files, and the modules over the local storage.
#include "script/lua_env.h"

#include "script/standard_providers.h"
#include "tests/script/script_fixture.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

// With the standard providers, but without a driver or databases.
struct Environment : private TestStorage, ScriptFixture {
  explicit Environment(const TestStorage::Files& files = {}) : TestStorage(files), ScriptFixture(Get()) {
    InstallProviders(Host(), GetModuleHandleW(nullptr), nullptr, nullptr, nullptr, {});
  }
  TestStorage& Storage() { return *this; }
};

const std::string kReport = "ran = (ran or '') .. _MODULE .. ' '\n";

TEST(LuaEnv, ExistsOnlyWithAModuleInstance) {
  ScriptFixture script;
  InstallProviders(script.Host(), nullptr, nullptr, nullptr, nullptr, {});
  EXPECT_EQ(script.Eval("Qore"), "nil");
  EXPECT_FALSE(script.Host().OpenProvidedModule("Qore.LocalStorage"));
  EXPECT_TRUE(script.Host().OpenProvidedModule("Bit"));
}

TEST(LuaEnv, RequireAnswersOneBooleanAndNamesWhatItCouldNotLoad) {
  Environment script({{"util.lua", ""}, {"script/lua/util.lua", ""}});
  EXPECT_TRUE(script.Host().RunText(R"(
    results = {Qore.require('Bit'), Qore.require('Bit'), Qore.require(), Qore.require(12), Qore.require('util'),
               Qore.require('Qore.PrinterDriver'), Qore.require('Qore.CapsDB'), Qore.require('a.dll')})"));
  EXPECT_EQ(script.Host().GetErrorText(),
            L"Module cannot be loaded : util\nModule cannot be loaded : Qore.PrinterDriver\n"
            L"Module cannot be loaded : Qore.CapsDB\nModule cannot be loaded : a.dll\n");
  script.Expect({
      {"results", "{true, true, false, false, false, false, false, false}"},
      {"Bit.XOR(6, 3)", "5"},
      {"Qore.LocalStorage = 5 return Qore.require('Qore.LocalStorage')", "false"},
  });
}

TEST(LuaEnv, RunsTheFirstFileThatSucceedsOnce) {
  Environment script({{"script/lua/lib/ui/a.lua", kReport},
                      {"script/lua/ui/a.lua", kReport},
                      {"script/lua/lib/ui/b.lua", kReport + "error('dropped')"},
                      {"script/lua/ui/b.lua", kReport},
                      {"ui/c.lua", kReport},
                      {"gui/ui/c.lua", kReport},
                      {"gui/ui/d.lua", kReport},
                      {"gui/main.lua", R"(
                         for name in ('aabc'):gmatch('.') do assert(Qore.require('ui.' .. name)) end
                         assert(coroutine.wrap(function() return Qore.require('ui.d') end)()))"}});
  EXPECT_TRUE(script.Host().RunModule(L"gui", L"main.lua"));
  EXPECT_EQ(script.Host().GetErrorText(), L"");
  EXPECT_EQ(script.Eval("ran"), "'script.lua.lib.ui.a script.lua.lib.ui.b script.lua.ui.b ui.c gui.ui.d '");
}

TEST(LuaEnv, TakesTheRootRelativeToTheRunningModule) {
  Environment script(
      {{"a/b/main.lua", "Qore.set_root(12) Qore.set_root('../c') assert(Qore.require('ui.x'))"},
       {"script/lua/ui/x.lua", kReport},
       {"a/c/script/lua/ui/x.lua", kReport}});
  EXPECT_TRUE(script.Host().RunModule(L"a/b", L"main.lua"));
  EXPECT_EQ(script.Eval("ran"), "'a.c.script.lua.ui.x '");
}

TEST(LuaEnv, SurvivesAModuleThatRequiresItself) {
  Environment script({{"script/lua/ui/loop.lua", "assert(Qore.require('ui.loop'))"}, {"unused", ""}});
  EXPECT_FALSE(script.Host().RunText("assert(Qore.require('ui.loop'))"));
  EXPECT_TRUE(script.Host().GetErrorText().ends_with(L"loaded : ui.loop\nLine 1: assertion failed!\n\n"));
}

TEST(LocalStorageModule, GetsSetsAndSavesValues) {
  Environment script({{"cfg/doc.json", R"({"a": {"b": -7, "s": "\u00e9", "t": false, "list": [1]}})"},
                      {"gui/layout/main.dij", R"({"name": "main"})"}});
  // A file where a folder would have to be.
  script.Storage().PutUserFile(L"blocked", "x");
  script.Expect({
      {"Qore.require('Qore.LocalStorage') S = Qore.LocalStorage L = 'local:cfg/doc'", ""},
      {"S.get(L, 'a.b'), S.get(L .. '?path=.a.s'), S.get(L, 'a.t')", "-7, '\xC3\xA9', false"},
      {"S.get(L, 'a')", ""},
      {"S.get(L, 'a.list')", ""},
      {"S.get('elsewhere', 'a.b')", ""},
      {"S.get()", ""},
      {"S.set(L, 'n', 2.7), S.set(L, 's', 'text'), S.set('temp:.flag', true)", "true, true, true"},
      {"S.get(L, 'n'), S.get(L, 's'), S.get('temp:.flag')", "2, 'text', true"},
      {"S.set(L, 'n', nil), S.set(L, 'n', {}), S.set('temp:.x'), S.set('elsewhere', 1)",
       "false, false, false, false"},
      {"S.set('layout:main', 'name', 'other'), S.get('layout:main', 'name')", "true, 'main'"},
      {"S.serialize('temp:.flag'), S.serialize('local:doc'), S.serialize()", "false, false, false"},
      {"S.serialize('local:blocked/doc'), S.serialize(L)", "false, true"},
  });
  EXPECT_NE(script.Storage().UserFile(L"cfg\\doc.json").find("\"n\" : 2"), std::string::npos);
}

TEST(ExtensionInfoModule, KnowsNoExtension) {
  Environment().Expect({
      {"Qore.require('Qore.ExtensionInfo')", "true"},
      {"Qore.ExtensionInfo.names(), Qore.ExtensionInfo.get('any')", "{}, {}"},
      {"Qore.ExtensionInfo.get(1)", ""},
  });
}

}  // namespace
}  // namespace vasko
