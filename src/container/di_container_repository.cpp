// Picks a layout's loader by the file that exists, and loads each layout once.
#include "container/di_container_repository.h"

#include <utility>

#include "common/storage/local_storage.h"
#include "common/util/guards.h"
#include "container/dij_loader.h"

namespace vasko {

DIContainerRepository::DIContainerRepository(std::shared_ptr<LocalStorage> storage, std::wstring base_folder)
    : storage_(std::move(storage)), base_folder_(std::move(base_folder)) {
  AddLoader(std::make_shared<DijLoader>(storage_));
}

void DIContainerRepository::RegisterFactory(const std::wstring& type, ComponentFactory factory) {
  registry_->Register(type, factory);
}

void DIContainerRepository::AddLoader(const std::shared_ptr<DILoader>& loader) {
  if (loader) loaders_.try_emplace(loader->Extension(), loader);
}

std::shared_ptr<DIContainer> DIContainerRepository::GetContainer(const std::wstring& name) {
  if (const auto cached = containers_.find(name); cached != containers_.end()) return cached->second;

  return PassingOnlyBadAlloc([&]() -> std::shared_ptr<DIContainer> {
    DILoader* loader = FindLoader(name);
    auto contents = std::make_shared<DIContainerImpl>(registry_);
    if (!loader || !loader->LoadFile(*contents, base_folder_, name)) return nullptr;
    return containers_.try_emplace(name, std::make_shared<DIContainer>(std::move(contents))).first->second;
  });
}

DILoader* DIContainerRepository::FindLoader(const std::wstring& name) const {
  for (const auto& [extension, loader] : loaders_) {
    if (!extension.empty() &&
        storage_->Exists(base_folder_, name + L'.' + extension, LocalStorage::Layer::Any)) {
      return loader.get();
    }
  }
  return nullptr;
}

}  // namespace vasko
