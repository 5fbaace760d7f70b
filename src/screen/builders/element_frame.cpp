// Placing an element's label, and collecting its children.
#include "screen/builders/element_frame.h"

#include <algorithm>

#include "common/host/borrowed.h"
#include "common/util/make_shared.h"
#include "common/util/text.h"
#include "screen/input_validator.h"

namespace vasko {
namespace {

constexpr int kLineHeight = 13;

// In a label, -1 is as good as absent.
int ReadLabelKey(const Params& label, std::wstring_view key, int fallback) {
  const int value = label.GetInteger(key, -1);
  return value == -1 ? fallback : value;
}

std::wstring ReadLabelText(const Element& element, const Params& params) {
  const std::wstring text = params.HashOrEmpty(L"label").GetString(L"text");
  if (!text.empty()) return text;
  const std::wstring key = params.GetString(L"display_name");
  return ReadWording(element.site.databases, key.empty() ? element.name : key);
}

bool Touch(const ComponentGeometry& a, const ComponentGeometry& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

int TextHeightInLayoutUnits(const std::wstring& text) {
  return std::max(static_cast<int>(SplitString(text, L"\n", true).size()), 1) * kLineHeight + 1;
}

ComponentGeometry ReadElementLabel(const Element& element, const Params& params,
                                   const ComponentGeometry& labelled) {
  const Params& keys = params.HashOrEmpty(L"label");
  const int height = TextHeightInLayoutUnits(ReadLabelText(element, params));
  ComponentGeometry label = {.x = ReadLabelKey(keys, L"x", labelled.x),
                             .y = ReadLabelKey(keys, L"y", labelled.y - height),
                             .width = ReadLabelKey(keys, L"width", labelled.width),
                             .height = height,
                             .background = ReadColor(keys, L"bgcolor")};
  const ComponentGeometry icon = ReadGeometry(params.HashOrEmpty(L"icon"));
  if (HasArea(icon) && Touch(icon, label)) label.x = icon.x + icon.width + 1;
  return label;
}

std::shared_ptr<GuiContainer> MakeElementFrame(const Element& element, const ComponentGeometry& label,
                                               FrameKind kind) {
  const Params& params = element.params;
  const auto frame = OrThrow(HasArea(label) && params.GetBoolean(L"label", true)
                                 ? GuiContainer::Create(element.name, label, element.site, kind,
                                                        params.HashOrEmpty(L"label").GetString(L"text"),
                                                        params.GetString(L"display_name"))
                                 : GuiContainer::CreateFrameless(element.name, element.site.parent_window),
                             "The element has no frame.");
  for (const auto& child : params.ArrayOrEmpty(L"@children").GetContents<GuiComponent>(L"Gui::.*")) {
    frame->AddChild(child);
  }
  return frame;
}

std::shared_ptr<GuiContainer> MakeLabelledFrame(const Element& element, const ComponentGeometry& geometry) {
  return MakeElementFrame(element, ReadElementLabel(element, element.params, geometry));
}

std::shared_ptr<GuiContainer> MakeScreenRoot(const Element& element) {
  const auto root = MakeElementFrame(element);
  if (const auto validator = element.context.GetInputValidator()) {
    for (const std::wstring& name : element.params.ArrayOrEmpty(L"transition_checked_items").GetStrings()) {
      validator->AddFeature(name);
    }
  }
  return root;
}

}  // namespace vasko
