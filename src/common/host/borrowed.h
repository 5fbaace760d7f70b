// Owners for what the host lends, and copies of its texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/host/databases.h"

namespace vasko {

// A copy of one of the host's texts; null reads as empty.
std::wstring CopyText(const wchar_t* text);

struct FeatureReleaser {
  void operator()(const FeatureRecord* record) const noexcept;

  CapsDB* caps = nullptr;
};
using BorrowedFeature = std::unique_ptr<const FeatureRecord, FeatureReleaser>;

// The next three answer nothing for a null database or an unknown name.
BorrowedFeature BorrowFeature(CapsDB* caps, const std::wstring& name);
std::optional<std::wstring> ReadCapsValue(CapsDB* caps, const std::wstring& name);
std::optional<std::vector<std::wstring>> ReadDataItems(CapsDB* caps, const std::wstring& name);

std::vector<std::wstring> CopyNames(const NameListNode* head);

// Empty when there is no wording, or no database to ask.
std::wstring ReadWording(PrintDatabasesIF* databases, const std::wstring& key,
                         std::uint32_t flag = LangDB::kPlain);

// The wording, or the key itself when there is none.
std::wstring WordingOrKey(PrintDatabasesIF* databases, const std::wstring& key,
                          std::uint32_t flag = LangDB::kPlain);

// The wording of one element of a feature; empty when there is none.
std::wstring ReadElementWording(PrintDatabasesIF* databases, const std::wstring& feature,
                                const std::wstring& element);

// The same, or the element's name when there is none.
std::wstring ElementWordingOrName(PrintDatabasesIF* databases, const std::wstring& feature,
                                  const std::wstring& element);

}  // namespace vasko
