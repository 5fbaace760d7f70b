// Qore.CapsDB, Qore.LangDB and Qore.PaperDB over the sample core, which checks that its loans come back.
#include "script/caps_db_module_provider.h"

#include "tests/script/script_fixture.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

using Requests = std::vector<std::wstring>;

class DatabaseModules : public testing::Test {
 protected:
  DatabaseModules() { script_.Host().AddProvider(CapsDBModuleProvider::Create(host_.databases)); }

  // The cases know the module as "db".
  void Expect(const std::string& module, std::initializer_list<LuaCase> cases) {
    ASSERT_TRUE(script_.Host().OpenProvidedModule(module));
    script_.Eval("db = " + module);
    script_.Expect(cases);
  }

  TestHost host_{R"({
    "copies": {"type": "range", "min": -1, "max": 99, "decimals": 2, "default": "1", "value": "5", "hidden": true},
    "pin": {"type": "string", "min": 4, "max": -1, "class": "digits", "disabled": true, "items": ["a", "\u00e9"]},
    "sides": {"type": "pickone", "installable": true, "locked": true,
              "options": ["one", {"name": "two", "disabled": true}, {"name": "book", "locked": true}]},
    "trays": {"type": "table", "columns": "name:a\\cb;", "min": 0, "max": 4}})"};
  ScriptFixture script_;
};

TEST_F(DatabaseModules, ReadFeatures) {
  Expect("Qore.CapsDB",
         {
             {"db.features(), db.options(), db.model_name()",
              "{'copies', 'pin', 'trays'}, {'sides'}, 'Qorva Sample 100'"},
             {"db.get('copies'), db.get('ignored', 'pin')", "'5', ''"},
             {"db.get('none')", ""},
             {"db.get(1)", ""},
             {"db.get_data_item_list('pin'), db.get_data_item_list('none'), db.get_data_item_list()",
              "{'a', '\xC3\xA9'}, {}, {}"},
             {"db.get_pickone_element_list('sides'), db.get_pickone_element_list('copies')",
              "{'one', 'two', 'book'}, {}"},
             {"db.get_detail('none')", ""},
             {"db.get_detail('copies')",
              "{current='5', decimalnum=2, default='1', enabled=true, locked=false, max=99, min=-1, "
              "type='range', visible=false}"},
             {"db.get_detail('pin')",
              "{chartype='digits', current='', default='', enabled=false, locked=false, max=4294967295, "
              "min=4, type='string', visible=true}"},
             {"local d = db.get_detail('sides') return d.locked, d.elements",
              "true, {book={enabled=true, locked=true}, one={enabled=true, locked=false}, "
              "two={enabled=false, locked=false}}"},
             {"local d = db.get_detail('trays') return d.min, d.max, d.columns", "0, 4, {'name', 'a:b'}"},
         });
}

TEST_F(DatabaseModules, SetFeatures) {
  Expect("Qore.CapsDB",
         {
             {"db.set('copies', '7'), db.get('copies'), db.set('none', '1')", "true, '7', false"},
             {"db.set('copies'), db.set('copies', 8), db.set_multi({})", "false, false, false"},
             {R"(db.set_multi('{"copies": "9"}'))", "true"},
         });
  EXPECT_EQ(host_.caps.requests,
            (Requests{L"SetValue copies 7 0", L"SetValue none 1 0", LR"(SetMultiple {"copies": "9"})"}));
}

TEST_F(DatabaseModules, ReadWordings) {
  host_.wordings.Load(R"({"ok": "D'accord", "ok@label": "other", "sides/two": "Duplex"})");
  Expect("Qore.LangDB",
         {
             {"db.language(), db.get('ok'), db.get('none'), db.get_elementwording('sides', 'two')",
              "'en', 'D'accord', '', 'Duplex'"},
             {"db.get()", ""},
             {"db.get_elementwording('sides', 'one')", ""},
             {"db.get_elementwording('sides')", ""},
         });
}

TEST_F(DatabaseModules, ReadPaper) {
  host_.papers.sizes[L"A4"] = {210, 297};
  host_.papers.margin = {5, -1};
  Expect("Qore.PaperDB",
         {
             {"db.selector()", ""},
             {"db.get('size', 'A4', 'point')",
              "{height=297, offset_x=5, offset_y=-1, page_height=299, page_width=200, width=210}"},
             {"db.get('size', 'A4', 1)", ""},
             {"db.get('size', 'B', 'Inch', -1.5)", ""},
             {"db.get('size', 'B', 'inch', 65537, 'x')", ""},
             {"db.get('size', 'B', 'pixel', 600, 300)", ""},
         });
  const std::wstring a4 = L"size A4 2 -1 -1";
  EXPECT_EQ(host_.papers.requests,
            (Requests{a4, a4, a4, L"size B 0 65535 -1", L"size B 1 1 0", L"size B 3 600 300"}));
}

TEST_F(DatabaseModules, ExistOnlyForTheDatabasesOfTheHost) {
  host_.withheld = "GetLangDB";
  EXPECT_FALSE(script_.Host().OpenProvidedModule("Qore.LangDB"));
  EXPECT_EQ(script_.Eval("Qore"), "nil");
  EXPECT_TRUE(script_.Host().OpenProvidedModule("Qore.PaperDB"));
}

TEST_F(DatabaseModules, TurnAFaultOfTheHostIntoAScriptError) {
  host_.FailIn("GetFeature", ProcessorFault);
  Expect("Qore.CapsDB",
         {{"db.get_detail('pin')", "error: case:1: Structured exception"}, {"db.get('copies')", "'5'"}});
}

}  // namespace
}  // namespace vasko
