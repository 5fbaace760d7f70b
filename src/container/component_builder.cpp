// The part that all component factories share.
#include "container/component_builder.h"

#include "common/util/guards.h"

namespace vasko {
namespace {

bool IsOutOfReach(const Params& params, std::wstring_view object) {
  return params.Find(object) && !params.GetObject<DIProduct>(object);
}

}  // namespace

std::shared_ptr<ComponentBuilder> RunBuilder(std::shared_ptr<ComponentBuilder> builder,
                                             const std::wstring& name, const Params& params) {
  if (IsOutOfReach(params, L"context") || IsOutOfReach(params, L"screen")) return nullptr;
  PassingOnlyBadAlloc([&] { builder->Build(name, params); });
  return builder;
}

}  // namespace vasko
