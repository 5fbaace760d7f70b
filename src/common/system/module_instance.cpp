// The one process-wide variable that every hook shares.
#include "common/system/module_instance.h"

#include <atomic>

namespace vasko {
namespace {
std::atomic<HINSTANCE> module_instance;
}

HINSTANCE GetModuleInstance() { return module_instance; }

void SetModuleInstance(HINSTANCE instance) { module_instance = instance; }

}  // namespace vasko
