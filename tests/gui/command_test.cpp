/*
 * Checks how commands are chained and run. An invoker runs its commands in the order they were
 * added and stops at the first whose target no longer exists. MakeCommandChain builds such a chain
 * from a parameter array, in which each function is followed by the values meant for it.
 */
#include "gui/command.h"

#include "gui/command_chain.h"
#include "gui/coordinators/command_invoker.h"
#include "tests/gui/bare_screen.h"

namespace vasko {
namespace {

// Two bases, so that a member of the second needs an adjusted pointer.
struct Target : DIProduct, Counter {};

TEST(CommandInvoker, RunsItsChainUpToTheFirstCommandWhoseTargetIsGone) {
  const auto invoker = CommandInvoker::Create(L"button", nullptr, nullptr);
  invoker->OnGuiChanged();
  // A null command is refused at once, so the chain never has to deal with one.
  EXPECT_THROW(invoker->SetCommand(nullptr), std::invalid_argument);

  std::shared_ptr<Target> targets[3];
  for (auto& target : targets) {
    target = std::make_shared<Target>();
    invoker->SetCommand(MakeCommand(target, &Counter::Count));
  }
  invoker->OnGuiChanged();
  // Drops the only owner, as a command does not keep its target alive. On the next run the first
  // target reaches 2, the chain ends at the second, and the third stays at 1.
  targets[1].reset();
  invoker->OnGuiChanged();
  EXPECT_EQ(targets[0]->count, 2);
  EXPECT_EQ(targets[2]->count, 1);
}

TEST(MakeCommandChain, GivesEachCommandTheValuesBehindItsFunction) {
  const auto target = std::make_shared<Target>();
  // Wraps a command in a function that returns it when called. With null it stands for a function
  // that yields no command.
  const auto function_for = [&](const std::shared_ptr<Command>& command) {
    auto function = std::make_shared<DI::Function>(L"screen", L"count");
    function->SetTarget(target);
    function->SetCallable([command](const ProductPtr&) { return command; });
    return function;
  };
  const auto number = [](int value) { return std::make_shared<DI::Integer>(value); };
  const auto first = MakeCommand(target, &Counter::Count);
  const auto second = MakeCommand(target, &Counter::Count);
  const auto nested = std::make_shared<DI::Set::Array>();
  nested->Add(std::make_shared<DI::String>(L"text"), {});
  nested->Add(std::make_shared<DI::Boolean>(true), {});

  DI::Set::Array actions;
  for (const ValuePtr& value : std::vector<ValuePtr>{number(1), function_for(nullptr), number(2)}) {
    actions.Add(value, {});
  }
  // Values before the first function and after one without a command belong to nobody, so nothing
  // is left to run and the result is null, not an empty chain.
  EXPECT_EQ(MakeCommandChain(actions), nullptr);

  for (const ValuePtr& value :
       std::vector<ValuePtr>{function_for(first), number(3), nested, function_for(nullptr), number(4),
                             function_for(second), number(5)}) {
    actions.Add(value, {});
  }
  EXPECT_TRUE(MakeCommandChain(actions)->Run());
  EXPECT_EQ(target->count, 2);
  using Arguments = std::vector<CommandArgs::Argument>;
  // The nested array is spread out, so the first command gets 3, the text and true. The 4 follows
  // a function without a command and is dropped with it, instead of going to the first command.
  EXPECT_EQ(first->GetCall()->GetArguments(), (Arguments{3, std::wstring(L"text"), true}));
  EXPECT_EQ(second->GetCall()->GetArguments(), Arguments{5});
}

}  // namespace
}  // namespace vasko
