// Runs, their error lines, providers, and what becomes of errors on their way through Lua.
#include "script/lua_script_host.h"

#include <cstdlib>
#include <stdexcept>

#include "common/util/guards.h"
#include "script/lua_value_list.h"
#include "script/standard_providers.h"
#include "tests/script/script_fixture.h"
#include "tests/support/scratch.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

using namespace std::string_literals;

TEST(LuaScriptHost, WordsTheErrorOfAChunk) {
  const struct {
    const char* code;
    const wchar_t* expected;
  } cases[] = {
      {"\n\nerror('two\\nlines')", L"Line 3: two\nlines\n\n"},
      {"x = = 1", L"Line 1: unexpected symbol near '='\n\n"},
      {"error('bare \xC3\xA9', 0)", L"bare \u00E9\n\n"},
      {R"(error('[string "a"]:5: inner'))", L"Line 5: inner\n\n"},
      {R"(error('[string "a"]:x: no line', 0))", L"[string \"a\"]:x: no line\n\n"},
      {"error('\xFF', 0)", L"\n\n"},
      {"error({})", L""},
      {"error(12, 0)", L""},
  };
  ScriptFixture script;
  for (const auto& c : cases) {
    EXPECT_FALSE(script.Host().RunText(c.code)) << c.code;
    EXPECT_EQ(script.Host().GetErrorText(), c.expected) << c.code;
    EXPECT_EQ(lua_gettop(script.State()), 0);
  }
}

TEST(LuaScriptHost, KeepsTheMessageWhenLuaCutsTheChunkNameInsideACharacter) {
  ScriptFixture script;
  for (const std::string start : {"--", "-- "}) {
    std::string code = start;
    for (int i = 0; i < 50; ++i) code += "\xC3\xA9";
    EXPECT_FALSE(script.Host().RunText(code + "\nerror('lost')"));
    EXPECT_EQ(script.Host().GetErrorText(), L"Line 2: lost\n\n");
  }
}

TEST(LuaScriptHost, KeepsErrorLinesUntilTakenOrTheNextRun) {
  ScriptFixture script;
  LuaScriptHost& host = script.Host();
  for (const wchar_t* line : {L"a", L"b", L"c"}) host.AddError(line);
  host.DropErrors(1);
  EXPECT_EQ(host.GetErrorText(), L"a\nb\n");
  host.AddError(L"d");
  host.DropErrors(5);
  EXPECT_EQ(host.GetErrorText(), L"");
  host.AddError(L"stale");
  EXPECT_TRUE(host.RunText("return 1"));
  EXPECT_EQ(host.GetErrorText(), L"");
}

TEST(LuaScriptHost, RunsModuleFilesOfTheArchiveUnderTheirNames) {
  const std::string code = "seen = _MODULE";
  TestStorage storage({{"script/lua/a.lua", code},
                       {"top.lua", code + "\0 never read"s},
                       {"bad.lua", "\nerror('T')"},
                       // The storage finds a name without an extension as a JSON document.
                       {"v1.2/c.json", code}});
  storage.PutUserFile(L"mine.lua", code);
  ScriptFixture script(storage.Get());
  LuaScriptHost& host = script.Host();

  EXPECT_TRUE(host.RunModule(L"script\\lua", L"a.lua"));
  EXPECT_EQ(script.Eval("seen, _MODULE"), "'script.lua.a', nil");
  EXPECT_TRUE(host.RunModule(L"", L"top.lua"));
  EXPECT_EQ(script.Eval("seen"), "'top'");
  EXPECT_TRUE(host.RunModule(L"v1.2", L"c"));
  EXPECT_EQ(script.Eval("seen"), "'v1'");

  EXPECT_FALSE(host.RunModule(L"", L"bad.lua"));
  EXPECT_EQ(host.GetErrorText(), L"bad.lua :\nLine 2: T\n\n");
  EXPECT_FALSE(host.RunModule(L"", L"mine.lua"));
  EXPECT_EQ(host.GetErrorText(), L"File is not found : mine.lua\n");
  EXPECT_EQ(host.CurrentModule(0).file_name, L"");
}

TEST(LuaScriptHost, RunsFilesOfTheDiskWithoutAStorage) {
  const ScratchFolder folder;
  folder.Write(L"a.lua", "seen = {_MODULE}");
  ScriptFixture script;
  EXPECT_TRUE(script.Host().RunModule(folder.Path(), L"a.lua"));
  EXPECT_EQ(script.Eval("seen"), "{}");
  // Whatever the loader asks for, nothing compiled is kept from one run to the next.
  LuaScriptHost caching(nullptr, true);
  ASSERT_TRUE(caching.Open());
  for (const char* value : {"1", "2"}) {
    folder.Write(L"a.lua", std::string("seen = ") + value);
    EXPECT_TRUE(caching.RunModule(folder.Path(), L"a.lua"));
  }
  EXPECT_TRUE(caching.RunText("assert(seen == 2)"));
  EXPECT_FALSE(script.Host().RunModule(L"no\\such", L"a.lua"));
  EXPECT_EQ(script.Host().GetErrorText(), L"File is not found : no/such/a.lua\n");
}

struct LoggingProvider : LuaModuleProvider {
  LoggingProvider(std::string tag, std::vector<std::string> names, std::string& log)
      : LuaModuleProvider(std::move(names)), tag(std::move(tag)), log(log) {}

  void OnOpen(lua_State*) override { log += tag + " added; "; }
  bool Open(lua_State*, const std::string& name) override {
    log += tag + " opens " + name + "; ";
    return true;
  }
  void OnClose() override { log += tag + " closed; "; }

  std::string tag;
  std::string& log;
};

TEST(LuaScriptHost, GivesANameToItsFirstProviderAndNothingToAClosedHost) {
  std::string log;
  LuaScriptHost host(nullptr);
  host.AddProvider(std::make_shared<LoggingProvider>("early", std::vector{"x"s}, log));
  EXPECT_FALSE(host.RunText("return"));

  ASSERT_TRUE(host.Open());
  host.AddProvider(nullptr);
  host.AddProvider(std::make_shared<LoggingProvider>("A", std::vector{"x"s}, log));
  host.AddProvider(std::make_shared<LoggingProvider>("B", std::vector{"x"s, "y"s}, log));
  EXPECT_TRUE(host.OpenProvidedModule("x"));
  EXPECT_TRUE(host.OpenProvidedModule("y"));
  EXPECT_FALSE(host.OpenProvidedModule("z"));
  host.Close();
  EXPECT_FALSE(host.OpenProvidedModule("x"));
  EXPECT_EQ(log, "A added; B added; A opens x; B opens y; A closed; B closed; ");
}

TEST(LuaErrors, RunDestructorsAndKeepTheirMessage) {
  ScriptFixture script;
  lua_register(script.State(), "fail", [](lua_State* state) {
    static bool unwound;
    if (lua_gettop(state) == 0) return ReturnBoolean(state, unwound);
    return RaisingScriptErrors(state, [&] {
      const ScopeExit pop([&] {
        unwound = true;
        lua_pop(state, 1);
      });
      return luaL_error(state, "from C++");
    });
  });
  script.Expect({{"pcall(fail, 1)", "false, 'from C++'"}, {"fail()", "true"}});
}

TEST(LuaErrors, IncludeOurExceptionsAndFaults) {
  ScriptFixture script;
  lua_register(script.State(), "guarded", [](lua_State* state) {
    return RaisingScriptErrors(state, []() -> int { throw std::runtime_error("ours"); });
  });
  lua_register(script.State(), "unguarded", [](lua_State*) -> int { throw 1; });
  lua_register(script.State(), "fault",
               [](lua_State* state) { return *static_cast<int*>(lua_touserdata(state, 1)); });
  script.Expect({
      {"guarded()", "error: case:1: ours"},
      {"xpcall(guarded, string.upper)", "false, 'OURS'"},
      {"pcall(unguarded)", "false, 'Unknown C++ exception'"},
      {"pcall(fault, nil)", "false, 'Structured exception'"},
      {"coroutine.resume(coroutine.create(function() fault(nil) end))", "false, 'Structured exception'"},
      {"1 + 1", "2"},
  });
}

// Lua answers a failure outside a protected call by ending the process.
TEST(LuaErrors, NoAllocationOfARunEndsTheProcess) {
  struct Budget {
    static void* Allocate(void* budget, void* block, size_t old_size, size_t new_size) {
      if (new_size == 0) return std::free(block), nullptr;
      if (new_size > old_size && static_cast<Budget*>(budget)->left-- <= 0) return nullptr;
      return std::realloc(block, new_size);
    }
    int left;
  };
  const std::string code = R"(
    assert(Qore.require('Qore.ExtensionInfo'))
    assert(#Qore.ExtensionInfo.names() == 0)
    assert(coroutine.wrap(function(...) return select('#', ...) end)(string.rep('x', 200):byte(1, -1)) == 200))";
  int failures = 0;
  for (bool succeeded = false; !succeeded; failures += !succeeded) {
    ASSERT_LT(failures, 1000);
    Budget budget{failures};
    ScriptFixture script;
    lua_setallocf(script.State(), Budget::Allocate, &budget);
    InstallProviders(script.Host(), GetModuleHandleW(nullptr), nullptr, nullptr, nullptr, {});
    succeeded = script.Host().RunText(code);
  }
  EXPECT_GT(failures, 20);
}

}  // namespace
}  // namespace vasko
