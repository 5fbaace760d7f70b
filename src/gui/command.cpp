// Commands and their chains.
#include "gui/command.h"

namespace vasko {

void Command::Append(std::shared_ptr<Command> command) {
  Command* last = this;
  while (last->next_) last = last->next_.get();
  last->next_ = std::move(command);
}

bool Command::Run() { return Execute() && (!next_ || next_->Run()); }

bool ScreenCommand::Execute() {
  const std::shared_ptr<void> target = target_.lock();
  return target && GetCall() && GetCall()->Invoke(target);
}

}  // namespace vasko
