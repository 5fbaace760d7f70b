// The layouts of the structures that scripts exchange with DLL functions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vasko::Native {

class Struct;

// Fields of 32-bit numbers are one type: they are read and written alike, signed or not.
enum class FieldType { Byte, Word, Dword, Pointer, Struct };

struct Field {
  FieldType type;
  std::uint32_t element_size;
  std::uint16_t count;
  std::uint32_t offset = 0;
  // The element size of the pointers that are read from a pointer field.
  std::uint32_t target_size = 0;
  // The layout of a structure field. It is not owned where it holds the field's own layout in turn: the two
  // would keep each other alive for good.
  std::weak_ptr<const Struct> nested = {};
  std::shared_ptr<const Struct> nested_owner = {};
};

// Fields are declared, then packed once. Always owned by a shared pointer, since objects keep it alive.
class Struct : public std::enable_shared_from_this<Struct> {
 public:
  Struct& AddNumbers(const std::string& name, FieldType type, std::uint16_t count);
  Struct& AddPointers(const std::string& name, std::uint32_t target_size, std::uint16_t count);
  Struct& AddStructs(const std::string& name, const Struct& layout, std::uint16_t count);

  // Replaces the fields with those declared since the last time. This is not the C rule: a field moves to the
  // next boundary of the unit only when its element is larger than what is left of the current unit.
  Struct& pack();
  Struct& pack(std::uint16_t unit);

  std::uint32_t size() const { return size_; }
  std::uint16_t byte_boundary() const { return unit_; }

  // Null for a name that has not been packed.
  const Field* Find(const std::string& name) const;

 private:
  Struct& Declare(const std::string& name, Field field, std::uint16_t least_unit);
  bool IsOrOwns(const Struct& layout) const;

  std::uint16_t unit_ = 1;
  std::uint32_t size_ = 0;
  std::vector<std::pair<std::string, Field>> declarations_;
  std::map<std::string, Field> fields_;
};

}  // namespace vasko::Native
