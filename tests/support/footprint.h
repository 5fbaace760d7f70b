// What the process holds, to compare before and after.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace vasko {

// The bytes in use on all heaps.
std::ptrdiff_t HeapInUse();

// How many windows, GDI objects, kernel handles and TLS slots there are, each under its name.
using ObjectCounts = std::map<std::string, int>;
ObjectCounts CountObjects();

}  // namespace vasko
