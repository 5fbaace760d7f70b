// Reads ".dij" layouts: JSON trees of modules, each with "type", "name", "params" and "modules".
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "container/di_loader.h"

namespace vasko {

class LocalStorage;

class DijLoader final : public DILoader {
 public:
  explicit DijLoader(std::shared_ptr<LocalStorage> storage) : storage_(std::move(storage)) {}

  bool LoadText(DIContainerImpl& container, const std::wstring& name, const std::string& text) override;
  // Reads the archive and the extensions' overlays, never the user's own files.
  bool LoadFile(DIContainerImpl& container, const std::wstring& folder, const std::wstring& name) override;
  std::wstring Extension() const override { return L"dij"; }

 private:
  std::shared_ptr<LocalStorage> storage_;
};

}  // namespace vasko
