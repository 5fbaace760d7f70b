// The base of everything that passes through a container.
#pragma once

#include <memory>

namespace vasko {

// Builders' products (window components, commands) and registered objects (screens, their context, the
// application) derive from this. A layout decides what stands under a name, so every way out of a container
// is a checked cast.
class DIProduct {
 public:
  virtual ~DIProduct() = default;
};

using ProductPtr = std::shared_ptr<DIProduct>;

}  // namespace vasko
