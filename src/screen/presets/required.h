// How the preset classes refuse a missing part.
#pragma once

#include <stdexcept>
#include <string>

namespace vasko::Shortcut {

template <class Pointer>
void Require(const Pointer& part, const char* name) {
  if (!part) throw std::invalid_argument(std::string(name) + " is NULL");
}

}  // namespace vasko::Shortcut
