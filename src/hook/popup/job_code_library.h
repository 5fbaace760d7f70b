// The binary interface of an external job-code library. A status of 0 is success.
#pragma once

#include "common/util/win32.h"

#include <array>
#include <cstdint>

namespace vasko::JobCodeLibrary {

using Status = std::uint32_t;
using Handle = std::uint32_t;

// The exports "JCGetInterface" and "JCDisposeInterface".
using GetInterface = Status(WINAPI*)(std::uint32_t id, void* table_pointer);
using DisposeInterface = Status(WINAPI*)(const void* table);

enum class Item : std::uint32_t {
  UserName = 2,
  Password = 3,
  UserId = 4,
  // The job's file name, a double quote, and the document server's.
  FileNames = 5,
  DocumentServerPassword = 8,
  LoginUserName = 9,
  LoginPassword = 10,
  BillingCode = 16,
};

enum class Mode : std::uint32_t { Text = 1, Binary = 3 };

// Without a buffer, `receive` and `decode` only tell the size that it needs. All sizes are in bytes.
struct ItemTable {
  static constexpr std::uint32_t kId = 0x106;

  void* unused[2];
  Status(WINAPI* open)(const wchar_t* name, Handle* connection);
  Status(WINAPI* close)(Handle connection);
  void* unused4;
  Status(WINAPI* receive)(Handle connection, Item item, Mode mode, void* buffer, std::uint32_t capacity,
                          std::uint32_t* size);
};

struct DecodingTable {
  static constexpr std::uint32_t kId = 0x183;
  static constexpr std::uint32_t kContextKind = 0x103;
  static constexpr std::uint32_t kKeyParameter = 0x101;

  Status(WINAPI* make_context)(std::uint32_t kind, Handle* context);
  Status(WINAPI* release_context)(Handle context);
  Status(WINAPI* set_parameter)(Handle context, std::uint32_t parameter, const void* block,
                                std::uint32_t size);
  Status(WINAPI* decode)(Handle context, const void* input, std::uint32_t input_size, void* buffer,
                         std::uint32_t capacity, std::uint32_t* size);
};

// The key with which the library decodes a user code.
using ParameterBlock = std::array<std::uint8_t, 15>;

}  // namespace vasko::JobCodeLibrary
