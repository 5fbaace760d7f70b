// Layouts from their JSON text to their built components.
#include "container/di_container.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "container/dij_loader.h"
#include "tests/container/describe.h"

namespace vasko {
namespace {

using Names = std::vector<std::wstring>;

// Shares only the DIProduct base with Widget, so a typed lookup for one of them must come back
// empty when the node holds the other.
struct Outsider : DIProduct {};

// Shows what its builder saw.
struct Widget : DIProduct {
  // Borrowed from the argument of Build, not owned, so a test may follow it only while its layout
  // is alive.
  const Params* params = nullptr;
  std::shared_ptr<Widget> peer;
  std::vector<std::shared_ptr<Widget>> children;
  std::shared_ptr<Outsider> dialog;
};

// Log of the build order: Build adds the plain name, OnResolved adds the name with "!". It is
// shared by the whole file, so a test that reads it has to start from a cleared log; Load does
// that.
Names steps;

class WidgetBuilder : public ComponentBuilder {
  void Build(const std::wstring& name, const Params& params) override {
    name_ = name;
    steps.push_back(name);
    const auto widget = std::make_shared<Widget>();
    // The product is handed over before the references are read and before the throws below, so a
    // failing build still leaves the widget behind.
    // FailingBuilderKeepsItsProductButOutOfMemoryPasses counts on this.
    SetProduct(widget);
    widget->params = &params;
    // The pattern is matched against the type name of the referenced node, while the template
    // argument checks the product itself. Both have to fit, otherwise peer stays null.
    widget->peer = params.GetContent<Widget>(L"peer", L"Gui::.*");
    widget->children = params.ArrayOrEmpty(L"@children").GetContents<Widget>(L"Gui::.*");
    // Filled from an object given to RegisterObject under this name, unless the node has a
    // parameter of its own called screen.
    widget->dialog = params.GetObject<Outsider>(L"screen", L"Screen::Dialog");
    if (params.GetBoolean(L"fail")) throw std::runtime_error("fail");
    // A different kind of failure from the one above: the container absorbs the runtime error but
    // has to let this one through to the caller.
    if (params.GetBoolean(L"starve")) throw std::bad_alloc();
  }
  // OnResolved is not told the name, so it relies on the one that Build stored.
  void OnResolved(const Params&) override { steps.push_back(name_ + L"!"); }

  std::wstring name_;
};

class OutsiderBuilder : public ComponentBuilder {
  void Build(const std::wstring&, const Params&) override { SetProduct(std::make_shared<Outsider>()); }
};

class Layout : public testing::Test {
 protected:
  Layout() {
    registry_->Register(L"Gui::W", MakeBuilder<WidgetBuilder>);
    // A second registration for the same type must have no effect. If it replaced the first, each
    // Gui::W would be an Outsider and the Widget lookups below would fail.
    registry_->Register(L"Gui::W", MakeBuilder<OutsiderBuilder>);
    // Same product as Gui::W under a name outside Gui::.*, which separates the check of the class
    // from the check of the product type.
    registry_->Register(L"Control::W", MakeBuilder<WidgetBuilder>);
    registry_->Register(L"Gui::Outsider", MakeBuilder<OutsiderBuilder>);
  }

  // Loads the text under the name main into a new container that shares the fixture's registry.
  // The container is returned unresolved. Tests that only look at parameters can skip Resolve,
  // because Get builds the node it is asked for.
  DIContainer Load(const std::string& text) {
    steps.clear();
    const auto contents = std::make_shared<DIContainerImpl>(registry_);
    EXPECT_TRUE(DijLoader(nullptr).LoadText(*contents, L"main", text));
    return DIContainer(contents);
  }

  // The argument is pasted between the brackets of the list, so it must be JSON objects separated
  // by commas, without brackets of its own.
  DIContainer LoadChildren(const std::string& modules) {
    return Load(R"({"type": "Gui::W", "modules": [)" + modules + "]}");
  }

  std::shared_ptr<ComponentFactoryRegistry> registry_ = std::make_shared<ComponentFactoryRegistry>();
};

TEST_F(Layout, TurnsJsonValuesIntoParameters) {
  // An empty expectation means that the parameter is absent, whereas an empty string would be
  // described as ''. Integers must fit 32 bits: 2147483647 is kept and 2147483648 is dropped, not
  // wrapped. A call needs a target and a function, so call::a and call::a.b.c give nothing, while
  // the trailing dot of call::a.b. is ignored. Inside sets, null elements and members with an
  // empty name are left out.
  const struct {
    const char* json;
    const wchar_t* expected;
  } cases[] = {{"-5", L"-5"},
               {"2147483647", L"2147483647"},
               {"2147483648", L""},
               {"-2147483649", L""},
               {"1.0", L""},
               {"null", L""},
               {"[]", L""},
               {"{}", L""},
               {"false", L"false"},
               {R"("\u00e9")", L"'\u00e9'"},
               {"\"\xff\"", L"''"},
               {R"("module::x")", L"&x"},
               {R"("module::")", L"&"},
               {R"("call::screen.OnOk")", L"screen->OnOk"},
               {R"("call::a.b.")", L"a->b"},
               {R"("call::.b")", L"->b"},
               {R"("call::a")", L""},
               {R"("call::a.b.c")", L""},
               {"[1, null, [2, 3], [4]]", L"[1;[2;3;];[4;];]"},
               {R"({"b": {"c": true}, "a": 1, "": 2} /* note */)", L"{a=1;b={c=true;};}"}};
  for (const auto& c : cases) {
    DIContainer layout = Load(std::string(R"({"type": "Gui::W", "params": {"p": )") + c.json + "}}");
    const ValuePtr value = layout.Get<Widget>(L"main")->params->Find(L"p");
    EXPECT_EQ(value ? Describe(*value) : L"", c.expected) << c.json;
  }
}

TEST_F(Layout, ReadersTakeAnotherTypeForAbsent) {
  DIContainer layout = Load(R"({"type": "Gui::W", "params":
      {"n": 7, "t": "7", "b": true, "h": {"x": 3}, "a": ["p", 1, "q"]}})");
  // The widget pointer is a temporary, but the parameters belong to the layout, which therefore
  // has to stay in scope for the whole test.
  const Params& params = *layout.Get<Widget>(L"main")->params;

  EXPECT_EQ(params.GetInteger(L"n", -1), 7);
  // The text "7" is not converted to a number. The default of -1 occurs nowhere in the data, so it
  // shows that the fallback was taken.
  EXPECT_EQ(params.GetInteger(L"t", -1), -1);
  EXPECT_EQ(params.GetInteger(L"b", -1), -1);
  EXPECT_EQ(params.GetString(L"t", L"none"), L"7");
  EXPECT_EQ(params.GetString(L"n", L"none"), L"none");
  EXPECT_TRUE(params.GetBoolean(L"h", true));
  EXPECT_EQ(params.HashOrEmpty(L"h").GetInteger(L"x"), 3);
  // The array does hold 1 at position 1, yet asking for it as a hash gives an empty hash and so
  // the default.
  EXPECT_EQ(params.HashOrEmpty(L"a").GetInteger(L"1", -1), -1);
  // Elements that are not strings are skipped without leaving a gap, so the 1 in the middle
  // vanishes.
  EXPECT_EQ(params.ArrayOrEmpty(L"a").GetStrings(), (Names{L"p", L"q"}));
  EXPECT_TRUE(params.ArrayOrEmpty(L"t").GetStrings().empty());
  // The list of children exists even though this layout has no modules.
  EXPECT_TRUE(params.GetValue<DI::Set::Array>(L"@children"));
}

TEST_F(Layout, BuildsCallTargetsFirstThenInOrderOfFirstMention) {
  DIContainer layout =
      Load(R"({"type": "Gui::W", "params": {"z": "module::c", "y": "module::b", "f": "call::d.F"},
      "modules": [{"type": "Gui::W", "name": "a"}, {"type": "Gui::W", "name": "b"}, 5,
                  {"type": "Gui::W", "name": "c"}, {"type": "Gui::W", "name": "d"}, {"name": "untyped"}]})");
  layout.Resolve();
  // d is built first because f calls into it. Then y and z bring b and c, in the order of their
  // keys and not of the text, and a comes last because only the child list mentions it. The
  // OnResolved calls start after the last build and have an order of their own, with d behind the
  // other children.
  EXPECT_EQ(steps, (Names{L"d", L"b", L"c", L"a", L"main", L"b!", L"c!", L"a!", L"d!", L"main!"}));

  const auto root = layout.Get<Widget>(L"main");
  // The number 5 and the untyped module add no child, and the children keep the order of the list,
  // not that of their construction.
  EXPECT_EQ(root->children, (std::vector{layout.Get<Widget>(L"a"), layout.Get<Widget>(L"b"),
                                         layout.Get<Widget>(L"c"), layout.Get<Widget>(L"d")}));
  // No function F is registered, so the parameter exists but has no content.
  EXPECT_FALSE(root->params->Find(L"f")->Get());
}

TEST_F(Layout, SecondDefinitionOnlyAddsToTheFirst) {
  DIContainer layout = LoadChildren(R"(
      {"name": "x", "params": {"n": 1, "h": {"a": 1}, "l": [1]}, "modules": [{"name": "first"}]},
      {"name": "x", "type": "Gui::W", "params": {"n": 2, "m": 3, "h": {"a": 2, "b": 2}, "l": [5, 6]},
       "modules": [{"name": "second", "type": "Gui::W"}]},
      {"name": "x", "type": "Gui::Outsider"})");

  // Values already there win and only gaps are filled: n stays 1, m is added, and h keeps a but
  // gains b. Lists merge by position, so 5 loses to the 1 at position 0 and 6 is added at position
  // 1. The type comes from the second definition, the first one that has any, and the third cannot
  // change it.
  EXPECT_EQ(Describe(*layout.Get<Widget>(L"x")->params),
            L"{@children=[&first;];h={a=1;b=2;};l=[1;6;];m=3;n=1;}");
  // Three definitions of x still make one child.
  EXPECT_EQ(layout.Get<Widget>(L"main")->children.size(), 1u);
  // The module second is missing from the child list of x, but it is a node of the container all
  // the same.
  EXPECT_TRUE(layout.Get(L"second"));
}

TEST_F(Layout, RootIsMissingWhenUntypedOrOvertaken) {
  // In turn: a root without a type, a type nobody registered, a root that refers to its own name,
  // and a nameless child that answers to main and is no Widget. In each case the child a must
  // still be built.
  for (
      const char* text :
      {R"({"modules": [{"type": "Gui::W", "name": "a"}]})",
       R"({"type": "Unknown", "params": {"h": {"x": 1}}, "modules": [{"type": "Gui::W", "name": "a"}]})",
       R"({"type": "Gui::W", "params": {"me": "module::main"}, "modules": [{"type": "Gui::W", "name": "a"}]})",
       R"({"type": "Gui::W", "modules": [{"type": "Gui::Outsider"}, {"type": "Gui::W", "name": "a"}]})"}) {
    DIContainer layout = Load(text);
    layout.Resolve();
    EXPECT_FALSE(layout.Get<Widget>(L"main")) << text;
    EXPECT_TRUE(layout.Get<Widget>(L"a")) << text;
  }
}

TEST_F(Layout, NamelessChildrenAreOneNodeThatTakesTheLayoutsName) {
  DIContainer layout = Load(R"({"type": "Gui::W", "params": {"root": true}, "modules": [
      {"type": "Gui::W", "params": {"n": 1}}, {"params": {"n": 2, "m": 3}}]})");
  layout.Resolve();
  const auto main = layout.Get<Widget>(L"main");
  ASSERT_TRUE(main);
  // Both nameless entries merge by the usual rule, so n stays 1 and m is added. The parameter root
  // is absent, which shows that main now leads to the merged child and not to the root of the
  // layout.
  EXPECT_EQ(Describe(*main->params), L"{@children=[];m=3;n=1;}");
}

TEST_F(Layout, ReferenceGivesOnlyAProductOfTheRightTypeAndClass) {
  // Control::W makes a Widget but has the wrong class, Gui::Outsider has the right class but the
  // wrong product, and Gui::Unknown makes nothing. Only Gui::W passes both checks.
  for (const std::string type : {"Gui::W", "Control::W", "Gui::Outsider", "Gui::Unknown"}) {
    DIContainer layout = LoadChildren(R"({"type": "Gui::W", "name": "a", "params": {"peer": "module::b"}},
                                         {"name": "b", "type": ")" +
                                      type + "\"}");
    EXPECT_EQ(layout.Get<Widget>(L"a")->peer != nullptr, type == "Gui::W") << type;
  }
}

TEST_F(Layout, CyclesEndAndDoNotOutliveTheContainer) {
  std::weak_ptr<DIValue> node;
  {
    // Two cycles at once: a and b refer to each other, and a also lists itself as its child.
    DIContainer layout = LoadChildren(R"(
        {"type": "Gui::W", "name": "a", "params": {"peer": "module::b"}, "modules": [{"name": "a"}]},
        {"type": "Gui::W", "name": "b", "params": {"peer": "module::a"}})");
    layout.Resolve();
    const auto a = layout.Get<Widget>(L"a");
    ASSERT_TRUE(a->peer);
    // b is built on behalf of a, and a is not finished at that moment, so the way back gives null
    // instead of recursing.
    EXPECT_FALSE(a->peer->peer);
    EXPECT_TRUE(a->children.empty());
    // Only a weak pointer leaves the block. The nodes refer to each other in a circle, so this
    // value expires only if those references do not keep one another alive.
    node = a->params->Find(L"peer");
  }
  EXPECT_TRUE(node.expired());
}

TEST_F(Layout, ReleaseLetsGoAndTheNextScreenStartsAfresh) {
  DIContainer layout = Load(R"({"type": "Gui::W", "params": {"f": "call::screen.OnOk"}})");
  layout.RegisterObject({L"screen", L"Screen::Dialog", std::make_shared<Outsider>()});
  layout.Resolve();
  // Weak pointers, because a strong one held here would itself keep the objects alive and defeat
  // the checks after Release.
  const std::weak_ptr<Widget> first = layout.Get<Widget>(L"main");
  const std::weak_ptr<DIProduct> screen = layout.Get(L"screen");
  ASSERT_FALSE(screen.expired());
  EXPECT_EQ(first.lock()->dialog, screen.lock());

  layout.Release();
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(screen.expired());

  // The same name now has another class. The rebuilt widget finds no Screen::Dialog, while the
  // wider pattern does find the object, so nothing of the first screen is left.
  layout.RegisterObject({L"screen", L"Screen::SubScreen", std::make_shared<Outsider>()});
  layout.Resolve();
  const auto second = layout.Get<Widget>(L"main");
  EXPECT_FALSE(second->dialog);
  EXPECT_TRUE(second->params->GetObject<Outsider>(L"screen", L"Screen::.*"));
}

// A file that loads no component, such as a list or a script that never sets one up, still has a container.
TEST_F(Layout, EmptyLayoutKeepsNoRegisteredObject) {
  for (const char* text : {"[1, 2]", R"("text")"}) {
    // Set up by hand, because Load insists that the text loads successfully and here the result is
    // left open.
    const auto contents = std::make_shared<DIContainerImpl>(registry_);
    DijLoader(nullptr).LoadText(*contents, L"main", text);
    DIContainer layout(contents);
    auto screen = std::make_shared<Outsider>();
    const std::weak_ptr<Outsider> watched = screen;
    // Hands over the only strong pointer and leaves screen null, so from here on watched depends
    // on the container alone.
    layout.RegisterObject({L"screen", L"Screen::Dialog", std::exchange(screen, nullptr)});
    layout.Resolve();
    EXPECT_FALSE(layout.Get(L"main"));
    layout.Release();
    EXPECT_TRUE(watched.expired()) << text;
  }
}

TEST_F(Layout, ParameterOfTheLayoutHidesARegisteredObject) {
  DIContainer layout = LoadChildren(R"({"type": "Gui::W", "name": "a", "params": {"screen": "module::b"}},
                                       {"type": "Gui::Outsider", "name": "b"})");
  layout.RegisterObject({L"screen", L"Screen::Dialog", std::make_shared<Outsider>()});
  layout.Resolve();
  EXPECT_TRUE(layout.Get<Widget>(L"main")->dialog);
  // The parameter is a reference to b and not a registered object. GetObject gives nothing for it,
  // although b makes an Outsider, and does not fall back to the object of that name.
  EXPECT_FALSE(layout.Get<Widget>(L"a")->params->GetObject<Outsider>(L"screen"));
}

TEST_F(Layout, FailingBuilderKeepsItsProductButOutOfMemoryPasses) {
  DIContainer failing = LoadChildren(R"({"type": "Gui::W", "name": "a", "params": {"fail": true}})");
  failing.Resolve();
  // The child threw after SetProduct, so its parent still receives it.
  EXPECT_EQ(failing.Get<Widget>(L"main")->children.size(), 1u);

  DIContainer starving = LoadChildren(R"({"type": "Gui::W", "name": "a", "params": {"starve": true}})");
  EXPECT_THROW(starving.Resolve(), std::bad_alloc);
  // The interrupted build is not remembered as finished: asking again runs the builder again,
  // which throws again.
  EXPECT_THROW(starving.Get(L"a"), std::bad_alloc);
}

TEST_F(Layout, CallBindsTheFunctionOfItsTargetsType) {
  const auto for_any = std::make_shared<Outsider>();
  // Registered before the exact type below, so the test also shows that an exact name wins over a
  // pattern that came first.
  registry_->RegisterFunction(L".*", L"F", [&](const ProductPtr&) { return for_any; });
  registry_->RegisterFunction(L"Screen::Dialog", L"F", [](const ProductPtr& target) { return target; });
  DIContainer layout = Load(R"({"type": "Gui::W", "params":
      {"exact": "call::screen.F", "pattern": "call::main.F", "unbound": "call::nobody.F"}})");
  layout.RegisterObject({L"screen", L"Screen::Dialog", std::make_shared<Outsider>()});
  layout.Resolve();

  const Params& params = *layout.Get<Widget>(L"main")->params;
  // Screen::Dialog fits both functions, and the exact one returns its target, the screen itself.
  // The type of main fits only the pattern, and nobody names no node.
  EXPECT_EQ(params.GetContent<DIProduct>(L"exact"), layout.Get(L"screen"));
  EXPECT_EQ(params.GetContent<DIProduct>(L"pattern"), for_any);
  EXPECT_FALSE(params.GetContent<DIProduct>(L"unbound"));
}

TEST_F(Layout, HalfLoadedContainerIsNeverBuilt) {
  steps.clear();
  DIContainerImpl container(registry_);
  container.BeginRoot();
  container.BeginChild(L"a", L"Gui::W");
  container.BeginSet(DI::Set::Hash::kType, L"h");
  // The hash h is still open, so this call and the next close nothing, and the load counts as
  // unfinished when Resolve runs.
  container.EndChild();
  container.EndComponent();
  container.Resolve();
  EXPECT_FALSE(container.Get(L"a"));
  EXPECT_TRUE(steps.empty());

  // Closing in the proper order, set before child before component, completes the load, and Get
  // then builds a on demand.
  container.EndSet();
  container.EndChild();
  container.EndComponent();
  EXPECT_TRUE(container.Get(L"a"));
}

}  // namespace
}  // namespace vasko
