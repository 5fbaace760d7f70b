// "Screen::Dialog": the top-level element of a dialog's layout.
#include "screen/builders/component_factories.h"
#include "screen/builders/element_frame.h"
#include "screen/dialog.h"

namespace vasko {
namespace {

constexpr int kDefaultSize = 100;

class DialogBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override { return MakeScreenRoot(element); }

  void OnResolved(const Params& params) override {
    const auto dialog = params.GetObject<Screen::Dialog>(L"screen");
    if (!dialog) return;
    dialog->SetSize(params.GetInteger(L"width", kDefaultSize), params.GetInteger(L"height", kDefaultSize));
    dialog->SetContextHelp(params.GetBoolean(L"context_help", true));
  }
};

}  // namespace

const ComponentFactory kDialogFactory = MakeBuilder<DialogBuilder>;

}  // namespace vasko
