// The interface of the readers of layout files, and the rules that the formats share.
#pragma once

#include <string>

#include "container/di_container.h"

namespace vasko {

// Both loads answer whether the layout could be read, whatever it held.
class DILoader {
 public:
  virtual ~DILoader() = default;

  // `text` is UTF-8.
  virtual bool LoadText(DIContainerImpl& container, const std::wstring& name, const std::string& text) = 0;
  // `name` is without the extension.
  virtual bool LoadFile(DIContainerImpl& container, const std::wstring& folder, const std::wstring& name) = 0;
  // Without the dot.
  virtual std::wstring Extension() const = 0;
};

// Adds a text of a layout as what it means: "module::x" refers to the component x, "call::m.f" to a function
// (and to nothing when it has not two parts); any other text is itself.
void AddLayoutText(DIContainerImpl& container, const std::wstring& text, const std::wstring& name);

}  // namespace vasko
