// Commands: what a button or a key does, as objects that can be chained.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "container/di_product.h"

namespace vasko {

// One call that can be made on a target, with the arguments collected for it.
class CommandArgs {
 public:
  using Argument = std::variant<int, bool, std::wstring>;

  virtual ~CommandArgs() = default;

  // `target` points at an object of the very class that the subclass was made for.
  virtual bool Invoke(const std::shared_ptr<void>& target) = 0;

  void AddInteger(int value) { arguments_.emplace_back(value); }
  void AddBoolean(bool value) { arguments_.emplace_back(value); }
  void AddString(std::wstring value) { arguments_.emplace_back(std::move(value)); }
  const std::vector<Argument>& GetArguments() const { return arguments_; }

 private:
  std::vector<Argument> arguments_;
};

class Command : public DIProduct {
 public:
  explicit Command(std::shared_ptr<CommandArgs> call) : call_(std::move(call)) {}

  // Adds a command at the end of the chain.
  void Append(std::shared_ptr<Command> command);
  // Runs the chain up to the first command that fails; true when none did.
  bool Run();
  // May be null.
  CommandArgs* GetCall() const { return call_.get(); }

 private:
  // This command's own action.
  virtual bool Execute() = 0;

  std::shared_ptr<Command> next_;
  std::shared_ptr<CommandArgs> call_;
};

// Makes its call on a screen (or a component), which it does not keep alive. Fails once the target is gone.
class ScreenCommand : public Command {
 public:
  ScreenCommand(const std::shared_ptr<void>& target, std::shared_ptr<CommandArgs> call)
      : Command(std::move(call)), target_(target) {}

 private:
  bool Execute() override;

  std::weak_ptr<void> target_;
};

// Calls a member function of T that takes no arguments, and ignores its result.
template <class T, class Member>
class MemberFunctionCall : public CommandArgs {
 public:
  explicit MemberFunctionCall(Member member) : member_(member) {}

  bool Invoke(const std::shared_ptr<void>& target) override {
    if (!member_ || !target) return false;
    (static_cast<T*>(target.get())->*member_)();
    return true;
  }

 private:
  Member member_;
};

// MakeCommand(screen, &Screen::Close). The member may be one that T inherits.
template <class T, class Member>
std::shared_ptr<Command> MakeCommand(const std::shared_ptr<T>& target, Member member) {
  return PassingOnlyBadAlloc([&] {
    return MakeShared(new ScreenCommand(target, MakeShared(new MemberFunctionCall<T, Member>(member))));
  });
}

}  // namespace vasko
