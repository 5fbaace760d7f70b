// A layout applied to a block: its fields by name and index.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "script/native/memory.h"
#include "script/native/struct.h"

namespace vasko::Native {

// Indexes count from 1. The field's type decides how much is read or written. An unknown name, a field of
// another type, an index outside the field and an access that would leave the block all give an empty result
// and write nothing.
class StructObject {
 public:
  // The empty object, which has no fields.
  StructObject() = default;
  StructObject(const Struct& layout, const Memory& block);

  // The n-th of the structures that lie in the block one after another.
  static StructObject InArray(const Struct& layout, const Memory& block, std::uint16_t n);

  Memory memory() const { return block_; }

  std::int32_t GetNumber(const std::string& name, std::uint16_t index) const;
  // From a byte field, or from where a pointer field points.
  std::string GetString(const std::string& name, std::uint16_t index) const;
  Pointer GetPointer(const std::string& name, std::uint16_t index) const;
  // A view into this object.
  StructObject GetStruct(const std::string& name, std::uint16_t index) const;

  StructObject& SetNumber(const std::string& name, std::uint16_t index, std::uint32_t value);
  // Into a byte field, as far as it fits; a pointer field gets the address of a kept copy.
  StructObject& SetString(const std::string& name, std::uint16_t index, const std::string& text);
  StructObject& SetPointer(const std::string& name, std::uint16_t index, const Pointer& pointer);
  StructObject& SetStruct(const std::string& name, std::uint16_t index, const StructObject& source);

 private:
  struct Element;

  Element Find(const std::string& name, std::uint16_t index) const;

  std::shared_ptr<const Struct> layout_;
  Memory block_;
};

}  // namespace vasko::Native
