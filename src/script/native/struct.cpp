// Declaring fields and laying them out.
#include "script/native/struct.h"

#include <algorithm>

namespace vasko::Native {

Struct& Struct::AddNumbers(const std::string& name, FieldType type, std::uint16_t count) {
  const std::uint16_t width = type == FieldType::Byte ? 1 : type == FieldType::Word ? 2 : 4;
  return Declare(name, {type, width, count}, width);
}

Struct& Struct::AddPointers(const std::string& name, std::uint32_t target_size, std::uint16_t count) {
  Field field{FieldType::Pointer, sizeof(void*), count};
  field.target_size = target_size;
  return Declare(name, std::move(field), sizeof(void*));
}

Struct& Struct::AddStructs(const std::string& name, const Struct& layout, std::uint16_t count) {
  Field field{FieldType::Struct, layout.size_, count};
  field.nested = layout.weak_from_this();
  if (!layout.IsOrOwns(*this)) field.nested_owner = layout.shared_from_this();
  return Declare(name, std::move(field), layout.unit_);
}

Struct& Struct::pack() {
  fields_.clear();
  std::uint32_t offset = 0;
  for (auto& [name, field] : std::exchange(declarations_, {})) {
    const std::uint32_t rest = unit_ - offset % unit_;
    if (field.element_size > rest) offset += rest;
    field.offset = offset;
    offset += field.count * field.element_size;
    fields_.try_emplace(name, field);
  }
  size_ = (offset + unit_ - 1) / unit_ * unit_;
  return *this;
}

Struct& Struct::pack(std::uint16_t unit) {
  unit_ = std::max<std::uint16_t>(unit, 1);
  return pack();
}

const Field* Struct::Find(const std::string& name) const {
  const auto found = fields_.find(name);
  return found == fields_.end() ? nullptr : &found->second;
}

Struct& Struct::Declare(const std::string& name, Field field, std::uint16_t least_unit) {
  declarations_.emplace_back(name, std::move(field));
  unit_ = std::max(unit_, least_unit);
  return *this;
}

bool Struct::IsOrOwns(const Struct& layout) const {
  const auto owns = [&](const auto& named) {
    return named.second.nested_owner && named.second.nested_owner->IsOrOwns(layout);
  };
  return this == &layout || std::ranges::any_of(declarations_, owns) || std::ranges::any_of(fields_, owns);
}

}  // namespace vasko::Native
