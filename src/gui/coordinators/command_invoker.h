// The coordinator of a push button: runs a chain of commands at each click.
#pragma once

#include <memory>
#include <string>

#include "gui/command.h"
#include "model/coordinator.h"

namespace vasko {

class CommandInvoker : public Coordinator {
 public:
  // `command` may be empty.
  static std::shared_ptr<CommandInvoker> Create(const std::wstring& name,
                                                const std::shared_ptr<ScreenModel>& model,
                                                const std::shared_ptr<Command>& command);

  std::wstring GetClassName() const override { return L"CommandInvoker"; }
  void OnGuiChanged() override;

  // Adds the command behind those already there. Throws std::invalid_argument for an empty one.
  void SetCommand(const std::shared_ptr<Command>& command);

 private:
  CommandInvoker(const std::wstring& name, const std::shared_ptr<ScreenModel>& model,
                 const std::shared_ptr<Command>& command)
      : Coordinator(name, model, nullptr), command_(command) {}

  std::shared_ptr<Command> command_;
};

}  // namespace vasko
