// Turns the "actions" of a layout element into a chain of commands.
#include "gui/command_chain.h"

namespace vasko {

std::shared_ptr<Command> MakeCommandChain(const DI::Set::Array& actions) {
  std::shared_ptr<Command> head;
  std::shared_ptr<Command> current;
  for (const ValuePtr& element : actions.Elements()) {
    if (!element->As<DI::Function>()) {
      if (current) AppendCommandArgument(*current, *element);
      continue;
    }
    // A function that gives no command takes its arguments with it.
    current = element->GetContent<Command>();
    if (head) {
      head->Append(current);
    } else {
      head = current;
    }
  }
  return head;
}

void AppendCommandArgument(Command& command, const DIValue& value) {
  CommandArgs* call = command.GetCall();
  if (!call) return;
  if (const auto* integer = value.As<DI::Integer>()) call->AddInteger(integer->Value());
  if (const auto* boolean = value.As<DI::Boolean>()) call->AddBoolean(boolean->Value());
  if (const auto* text = value.As<DI::String>()) call->AddString(text->Value());
  if (const auto* array = value.As<DI::Set::Array>()) {
    for (const ValuePtr& element : array->Elements()) AppendCommandArgument(command, *element);
  }
}

}  // namespace vasko
