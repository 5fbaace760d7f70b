// Layouts from their Lua scripts to their components, and the message box of a broken script.
#include "container/dil_loader.h"

#include <gtest/gtest.h>

#include "container/di_container_repository.h"
#include "tests/container/describe.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_host.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

const std::string kPrologue =
    "assert(Qore.require('Qore.DIContainer')) local setup = Qore.DIContainer.setup ";

// Every component that was built, with its parameters.
std::wstring built;

// Appends name and parameters in one string, so the order of construction is part of what the
// tests compare.
class RecordingBuilder : public ComponentBuilder {
  void Build(const std::wstring& name, const Params& params) override { built += name + Describe(params); }
};

class DilLayout : public testing::Test {
 protected:
  // Returns "failed" when the script does not load, and an empty string when it loads but builds
  // nothing. Each call has a new container, but the loader is the fixture's, so globals of one
  // script are visible to the next.
  std::wstring Build(const std::string& script) {
    const auto registry = std::make_shared<ComponentFactoryRegistry>();
    registry->Register(L"T", MakeBuilder<RecordingBuilder>);
    DIContainerImpl container(registry);
    if (!loader_.LoadText(container, L"main", kPrologue + script)) return L"failed";
    built.clear();
    container.Resolve();
    return built;
  }

  MessageBoxes boxes_;
  // Declared after boxes_, so it is created later and destroyed first, and the box recorder is
  // there for its whole life.
  DilLoader loader_{nullptr, GetModuleHandleW(nullptr), nullptr, nullptr, nullptr};
};

TEST_F(DilLayout, TurnsLuaValuesIntoParameters) {
  // Numbers lose their fraction towards zero, so -2.9 becomes -2. A table with an element 1 is
  // read as a list and its other keys are ignored; without one it is a hash that keeps only names
  // of valid text. Functions and references back to an enclosing table are left out, but a table
  // used twice side by side is copied both times.
  const struct {
    std::string value;
    std::wstring expected;
  } cases[] = {
      {"{2.9, -2.9, false, '12', '\\195\\169'}", L"v=[2;-2;false;'12';'\u00E9';];"},
      {"{'module::x', 'call::m.f', 'call::m', print}", L"v=[&x;m->f;];"},
      {"{}", L"v={};"},
      {"{'a', key = 1, [1.5] = 'same name'}", L"v=['a';];"},
      {"{a = {b = {1}}, [5] = 1, ['\\255'] = 1}", L"v={a={b=[1;];};};"},
      {"{a = shared, b = shared}", L"v={a=[1;];b=[1;];};"},
      {"loop", L"v={n=1;};"},
      {"print", L""},
  };
  // Leaves shared and loop behind as globals of the common Lua state, where the scripts of the
  // table pick them up.
  Build("shared = {1} loop = {n = 1} loop.self = loop");
  for (const auto& c : cases) {
    EXPECT_EQ(Build("setup{type = 'T', params = {v = " + c.value + "}}"),
              L"main{@children=[];" + c.expected + L"}")
        << c.value;
  }
}

TEST_F(DilLayout, ReadsModulesAndIgnoresWhatIsNone) {
  // A table with an element 1 is a list and therefore neither a component nor a set of named
  // parameters. A name that is not a string falls back to main, while an empty name stays empty. A
  // module list must start at 1, a module that contains itself is skipped, and fields supplied by
  // __index count.
  const struct {
    const char* script;
    const wchar_t* expected;
  } cases[] = {
      {"", L""},
      {"setup() setup(1) setup{{type = 'T'}, type = 'T'}", L""},
      {"setup(1, {type = 'T', name = ''}) setup{type = 'T', name = 2}",
       L"{@children=[];}main{@children=[];}"},
      {"setup{type = 'T', params = {1, a = 1}, modules = {[2] = {type = 'T'}}}", L"main{@children=[];}"},
      {"setup{modules = {{type = 'T', params = {a = 1}}, 'x', {params = {b = 2}}}}",
       L"{@children=[];a=1;b=2;}"},
      {"local m = {type = 'T'} m.modules = {m, {type = 'T', name = 'a'}} setup(m)",
       L"a{@children=[];}main{@children=[&a;];}"},
      {"setup(setmetatable({}, {__index = {type = 'T'}}))", L"main{@children=[];}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Build(c.script), c.expected) << c.script;
  // Odd arguments are passed over silently; they are not errors of the script.
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(DilLayout, ReportsErrorsFromInsideSetup) {
  // The first script raises an error from a metamethod while setup reads the table. The second
  // nests 100000 tables, which has to end in a message and not in an exhausted stack.
  const struct {
    const char* script;
    const wchar_t* expected;
  } cases[] = {
      {"setup{modules = {setmetatable({}, {__index = function() error('index') end})}}",
       L"main :\nLine 1: index\n\n"},
      {"local t = {} for i = 1, 100000 do t = {t} end setup{params = {v = t}}",
       L"main :\nLine 1: the layout is nested too deeply\n\n"},
  };
  for (const auto& c : cases) {
    // Has to stop the test on failure, because without a reported error there may be no box and
    // back() would be undefined. The boxes add up over the cases, so the newest one is compared.
    ASSERT_EQ(Build(c.script), L"failed");
    EXPECT_EQ(boxes_.shown.back().text, c.expected);
  }
}

TEST_F(DilLayout, IgnoresASetupAfterTheLoad) {
  // Kept on the heap so that the test can end the loader while the container lives on.
  auto loader = std::make_unique<DilLoader>(nullptr, GetModuleHandleW(nullptr), nullptr, nullptr, nullptr);
  const auto registry = std::make_shared<ComponentFactoryRegistry>();
  registry->Register(L"T", MakeBuilder<RecordingBuilder>);
  DIContainerImpl container(registry);
  ASSERT_TRUE(loader->LoadText(
      container, L"main",
      kPrologue + "late = newproxy(true) getmetatable(late).__gc = function() setup{type = 'T'} end"));
  // The global late stays reachable, so its finalizer waits until the Lua state closes. That calls
  // setup long after LoadText returned, and the container must not change.
  loader.reset();
  built.clear();
  container.Resolve();
  EXPECT_EQ(built, L"");
}

TEST_F(DilLayout, ComesFromTheArchiveAndNamesTheFileAndLineOfAnError) {
  TestHost host(R"({"copies": "3"})");
  TestStorage storage({{"gui/layout/good.dil", kPrologue + R"(
                          Qore.require('Qore.CapsDB')
                          setup{type = 'T', params = {copies = Qore.CapsDB.get('copies')}})"},
                       {"gui/layout/broken.dil", "Qore.require('no.such')\n\nerror('stop')"}});
  DIContainerRepository repository(storage.Get(), L"gui/layout");
  repository.RegisterFactory(L"T", MakeBuilder<RecordingBuilder>);
  repository.AddLoader(std::make_shared<DilLoader>(storage.Get(), GetModuleHandleW(nullptr), &host.printer,
                                                   &host.lock, &host.databases));

  // The failed require is reported but does not stop the script, which runs on to the error in its
  // third line. That error is what makes the layout fail.
  EXPECT_FALSE(repository.GetContainer(L"broken"));
  const auto good = repository.GetContainer(L"good");
  ASSERT_TRUE(good);
  built.clear();
  good->Resolve();
  EXPECT_EQ(built, L"good{@children=[];copies='3';}");

  // Both messages of the broken script share one box, and the good script adds none.
  ASSERT_EQ(boxes_.shown.size(), 1u);
  const MessageBoxes::Box& box = boxes_.shown[0];
  EXPECT_EQ(box.text, L"Module cannot be loaded : no.such\ngui/layout/broken.dil :\nLine 3: stop\n\n");
  EXPECT_EQ(box.caption, L"Lua Error");
  EXPECT_EQ(box.type, 0x00040030u);
  EXPECT_EQ(box.owner, nullptr);
}

}  // namespace
}  // namespace vasko
