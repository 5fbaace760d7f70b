// Finds, loads and keeps the layouts of one print job.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "container/di_container.h"
#include "container/di_loader.h"

namespace vasko {

class LocalStorage;

class DIContainerRepository {
 public:
  // Reads ".dij" files from the start.
  DIContainerRepository(std::shared_ptr<LocalStorage> storage, std::wstring base_folder);

  // A type keeps its first factory, an extension its first loader. Both come before the first GetContainer.
  void RegisterFactory(const std::wstring& type, ComponentFactory factory);
  void AddLoader(const std::shared_ptr<DILoader>& loader);

  // Null when there is no such layout or it cannot be read; the next request then tries again.
  std::shared_ptr<DIContainer> GetContainer(const std::wstring& name);

 private:
  // The loader of the first extension, in alphabetical order, under which the layout exists.
  DILoader* FindLoader(const std::wstring& name) const;

  std::shared_ptr<LocalStorage> storage_;
  std::wstring base_folder_;
  std::shared_ptr<ComponentFactoryRegistry> registry_ = std::make_shared<ComponentFactoryRegistry>();
  std::map<std::wstring, std::shared_ptr<DILoader>> loaders_;
  std::map<std::wstring, std::shared_ptr<DIContainer>> containers_;
};

}  // namespace vasko
