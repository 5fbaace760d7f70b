// Value lists, table cursors and the table builder, on a real stack.
#include "script/lua_table_builder.h"
#include "script/lua_table_ref.h"
#include "script/lua_value_list.h"
#include "tests/script/script_fixture.h"

namespace vasko {
namespace {

TEST(LuaValueList, TakesTheHighestValuesAndGivesThemBack) {
  ScriptFixture script;
  // Answers what is left on the stack, then the values read.
  lua_register(script.State(), "last", [](lua_State* state) {
    const int count = PopArguments(state, 1).GetInteger(0);
    LuaValueList values = PopArguments(state, count);
    return values.AddNumber(lua_gettop(state)).PushAll();
  });
  script.Expect({
      {"last('a', true, 2.5, 0)", "'a', true, 2.5, 0"},
      {"last(1, 2, 3, 2)", "2, 3, 1"},
      {"last(1, 2, 5)", "1, 2, 0"},
      {"last(1, -1)", "1"},
      {"last({}, print, 'a\\0b', 0)", "nil, nil, 'a', 0"},
      {"local t = {} for i = 1, 99 do t[i] = i end t[100] = 0 return select(99, last(unpack(t)))", "99, 0"},
  });
}

TEST(LuaValueList, ReadsUpvaluesFromTheHighestDown) {
  ScriptFixture script;
  lua_State* state = script.State();
  lua_pushstring(state, "first");
  lua_pushnumber(state, 2);
  lua_pushcclosure(
      state,
      [](lua_State* inner) {
        LuaValueList upvalues(inner, LuaValueList::Mode::Upvalues);
        return upvalues.Pop(2).AddNumber(lua_gettop(inner)).PushAll();
      },
      2);
  lua_setglobal(state, "upvalues");
  script.Expect({{"upvalues('argument')", "2, 'first', 1"}});
}

TEST(LuaValueList, ConvertsNothingButNumbersToIntegers) {
  ScriptFixture script;
  LuaValueList values(script.State());
  values.AddNumber(3.9).AddNumber(-3.9).AddNumber(0xFFFFFFFFu).AddString("12");
  const std::int32_t expected[] = {3, -3, INT32_MIN, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(values.GetInteger(i), expected[i]) << i;
  EXPECT_EQ(values.GetString(0), nullptr);
  EXPECT_FALSE(values.GetBoolean(0));
  EXPECT_EQ(values.GetType(3), LuaValueList::Type::String);
  EXPECT_EQ(values.GetType(-1), LuaValueList::Type::Nil);
}

TEST(LuaTableBuilder, ExtendsTablesAndCountsEveryField) {
  ScriptFixture script;
  script.Eval("T = {old = 1, inner = {kept = true}} alias = T");
  LuaTableBuilder(script.State())
      .Table("T")
      .Number("a", 0xFFFFFFFFu)
      .String(nullptr, "x")
      .Function("none", nullptr)
      .Table(nullptr)
      .End()
      .Table("inner")
      .Boolean("added", false)
      .End()
      .End()
      .End();
  EXPECT_EQ(lua_gettop(script.State()), 0);
  EXPECT_EQ(script.Eval("alias"), "{2='x', 3={}, a=4294967295, inner={added=false, kept=true}, old=1}");
}

TEST(LuaTableRef, LeavesTheStackAsItWas) {
  ScriptFixture script;
  lua_State* state = script.State();
  ASSERT_EQ(luaL_dostring(state, "return {10, 20, name = 'n'}"), 0);
  {
    LuaTableRef fields(state);
    EXPECT_STREQ(fields.Field("name").ToString(), "n");
    EXPECT_FALSE(fields.Field("name").ToTable().Next());
    EXPECT_EQ(fields.Field("missing").Type(), LUA_TNIL);
    EXPECT_FALSE(fields.Next());
  }
  {
    LuaTableRef abandoned(state);
    ASSERT_TRUE(abandoned.Next());
    EXPECT_EQ(abandoned.Field("name").ToInteger(), 10);
  }
  LuaTableRef walk(state);
  int pairs = 0;
  while (walk.Next()) ++pairs;
  EXPECT_FALSE(walk.Next());
  EXPECT_EQ(pairs, 3);
  EXPECT_EQ(walk.Length(), 2);
  EXPECT_EQ(lua_gettop(state), 1);
}

}  // namespace
}  // namespace vasko
