// The coordinator of a push button.
#include "gui/coordinators/command_invoker.h"

#include <stdexcept>

#include "gui/coordinators/coordinator_support.h"

namespace vasko {

std::shared_ptr<CommandInvoker> CommandInvoker::Create(const std::wstring& name,
                                                       const std::shared_ptr<ScreenModel>& model,
                                                       const std::shared_ptr<Command>& command) {
  return PassingOnlyBadAlloc([&] { return MakeRegistered(new CommandInvoker(name, model, command)); });
}

void CommandInvoker::OnGuiChanged() {
  if (command_) command_->Run();
}

void CommandInvoker::SetCommand(const std::shared_ptr<Command>& command) {
  if (!command) throw std::invalid_argument("command is NULL");
  if (command_) {
    command_->Append(command);
  } else {
    command_ = command;
  }
}

}  // namespace vasko
