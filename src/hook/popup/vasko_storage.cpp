// The choice between the two stores, and their exchange with the host's protector.
#include "hook/popup/vasko_storage.h"

#include <new>

#include "common/host/value_protector.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "hook/popup/vasko_file_storage.h"
#include "hook/popup/vasko_registry_storage.h"

namespace vasko {

std::optional<Bytes> VaskoStorageIF::Protect(ByteView plain) const {
  return IgnoringErrors([&]() -> std::optional<Bytes> {
    Bytes stored = context_.protector->Protect(plain);
    // An empty answer is the protector's only way to refuse, and must not replace what is stored.
    if (stored.empty() && !plain.empty()) return std::nullopt;
    return stored;
  });
}

std::optional<Bytes> VaskoStorageIF::Unprotect(ByteView stored) const {
  return IgnoringErrors([&] { return std::optional(context_.protector->Unprotect(stored)); });
}

std::unique_ptr<VaskoStorageIF> VaskoStorageFactory::Create(const StorageContext& context, StorageKind kind) {
  if (!context.module || !context.lock || !context.protector || context.driver_name.empty() ||
      context.directory_name.empty() || context.printer_name.empty()) {
    return nullptr;
  }
  return IgnoringErrors([&] {
    VaskoStorageIF* store = nullptr;
    if (kind == StorageKind::Registry) store = new (std::nothrow) VaskoRegistryStorage(context);
    if (kind == StorageKind::File) store = new (std::nothrow) VaskoFileStorage(context);
    return MakeUnique(store, "Bad Allocation : VaskoStorageIF.");
  });
}

}  // namespace vasko
