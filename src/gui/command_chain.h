// Turns the "actions" of a layout element into a chain of commands.
#pragma once

#include <memory>

#include "container/di_set.h"
#include "gui/command.h"

namespace vasko {

// Each function of the list gives a command, and the values behind it are its arguments. Empty when no
// function gives one.
std::shared_ptr<Command> MakeCommandChain(const DI::Set::Array& actions);

// Integers, booleans and texts are appended, arrays element by element; other values are dropped.
void AppendCommandArgument(Command& command, const DIValue& value);

}  // namespace vasko
