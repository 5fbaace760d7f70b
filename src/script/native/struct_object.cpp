// Finding an element in the block, and reading and writing it by its type.
#include "script/native/struct_object.h"

#include <algorithm>
#include <cstring>

namespace vasko::Native {

struct StructObject::Element {
  bool Is(FieldType type) const { return field && field->type == type; }

  // These three answer null unless the element is of that kind and lies wholly in the block.
  char* AsNumber() const { return Is(FieldType::Pointer) || Is(FieldType::Struct) ? nullptr : bytes; }
  char* AsPointer() const { return Is(FieldType::Pointer) ? bytes : nullptr; }
  char* AsStruct() const { return Is(FieldType::Struct) ? bytes : nullptr; }

  std::uint32_t Read() const {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, field->element_size);
    return value;
  }
  void Write(std::uint32_t value) const { std::memcpy(bytes, &value, field->element_size); }

  const Field* field = nullptr;
  std::uint64_t offset = 0;
  // This element and those behind it in the field.
  std::uint32_t elements_left = 0;
  char* bytes = nullptr;
};

StructObject::StructObject(const Struct& layout, const Memory& block)
    : layout_(layout.shared_from_this()), block_(block) {}

StructObject StructObject::InArray(const Struct& layout, const Memory& block, std::uint16_t n) {
  if (n == 0) return {};
  return {layout, block.ArrayElement(std::uint64_t{n - 1u} * layout.size(), layout.size())};
}

StructObject::Element StructObject::Find(const std::string& name, std::uint16_t index) const {
  const Field* field = layout_ ? layout_->Find(name) : nullptr;
  if (!field || index == 0 || index > field->count) return {};
  const std::uint64_t offset = field->offset + std::uint64_t{index - 1u} * field->element_size;
  return {field, offset, field->count - index + 1u, block_.Range(offset, field->element_size)};
}

std::int32_t StructObject::GetNumber(const std::string& name, std::uint16_t index) const {
  const Element element = Find(name, index);
  return element.AsNumber() ? element.Read() : 0;
}

std::string StructObject::GetString(const std::string& name, std::uint16_t index) const {
  const Element element = Find(name, index);
  if (element.Is(FieldType::Byte)) {
    const std::string text = block_.Slice(element.offset, element.elements_left).as_string();
    const bool ends_in_block = block_.Range(element.offset, std::min(text.size() + 1, element.elements_left));
    return ends_in_block ? text : std::string();
  }
  const char* text = element.AsPointer() ? BytesAt(element.Read()) : nullptr;
  return text ? text : "";
}

Pointer StructObject::GetPointer(const std::string& name, std::uint16_t index) const {
  const Element element = Find(name, index);
  return element.AsPointer() ? Pointer{element.Read(), element.field->target_size} : Pointer{};
}

StructObject StructObject::GetStruct(const std::string& name, std::uint16_t index) const {
  const Element element = Find(name, index);
  const auto nested = element.Is(FieldType::Struct) ? element.field->nested.lock() : nullptr;
  if (!nested) return {};
  return {*nested, block_.Slice(element.offset, nested->size())};
}

StructObject& StructObject::SetNumber(const std::string& name, std::uint16_t index, std::uint32_t value) {
  if (const Element element = Find(name, index); element.AsNumber()) element.Write(value);
  return *this;
}

StructObject& StructObject::SetString(const std::string& name, std::uint16_t index, const std::string& text) {
  const Element element = Find(name, index);
  if (element.Is(FieldType::Byte)) {
    const std::uint32_t length = std::min(std::strlen(text.c_str()) + 1, element.elements_left);
    if (char* bytes = block_.Range(element.offset, length)) std::memcpy(bytes, text.c_str(), length);
  } else if (element.AsPointer()) {
    element.Write(AddressOf(block_.KeepText(text)));
  }
  return *this;
}

StructObject& StructObject::SetPointer(const std::string& name, std::uint16_t index, const Pointer& pointer) {
  if (const Element element = Find(name, index); element.AsPointer()) element.Write(pointer.address);
  return *this;
}

StructObject& StructObject::SetStruct(const std::string& name, std::uint16_t index,
                                      const StructObject& source) {
  const Element element = Find(name, index);
  if (!element.AsStruct()) return *this;
  if (const char* bytes = source.block_.Range(0, element.field->element_size)) {
    // The copied pointer fields go on pointing to the source's texts.
    block_.KeepTextsOf(source.block_);
    std::memmove(element.bytes, bytes, element.field->element_size);
  }
  return *this;
}

}  // namespace vasko::Native
