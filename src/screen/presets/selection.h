// Which preset the screen shows, among the stored ones and the two built-in ones.
#pragma once

#include <memory>
#include <string>

#include "screen/presets/manager.h"

namespace vasko::Shortcut {

class Selection {
 public:
  // An empty name stands for "default". The selection starts out refreshed.
  static std::shared_ptr<Selection> Create(const std::wstring& name,
                                           const std::shared_ptr<StoredPresets>& stored,
                                           const std::shared_ptr<Context>& context);

  const std::wstring& GetName() const { return name_; }
  // "default", the stored presets, and "untitled" while that is the current one.
  Names GetNames() const;
  // Null for an unknown name.
  std::shared_ptr<Item> FindItem(const std::wstring& name) const;

  // Goes over to "untitled" when the current preset is not listed, or the screen does not match it.
  void Refresh();

 private:
  Selection(std::wstring name, std::shared_ptr<StoredPresets> stored, std::shared_ptr<State> state);

  const std::shared_ptr<State> state_;
  const std::shared_ptr<StoredPresets> stored_;
  std::wstring name_;
  const std::shared_ptr<Item> default_entry_;
  const std::shared_ptr<Item> untitled_entry_;
};

}  // namespace vasko::Shortcut
