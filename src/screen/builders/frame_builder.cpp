// "Gui::Frame" shows another layout in a rectangle; "Screen::SubScreen" is the top-level element of that
// layout.
#include "common/util/make_shared.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_frame.h"
#include "screen/sub_screen_coordinators.h"

namespace vasko {
namespace {

class SubScreenBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override { return MakeScreenRoot(element); }
};

class FrameBuilder : public ElementBuilder {
 public:
  // The host releases only the sub-screen that is attached to it. Any other would stay with its layout.
  ~FrameBuilder() override {
    if (sub_screen_) sub_screen_->ReleaseScreen();
  }

 private:
  ProductPtr BuildElement(const Element& element) override {
    if (!element.screen) return nullptr;
    const ComponentGeometry geometry = ReadGeometry(element.params);
    const DWORD options = element.params.GetBoolean(L"frame_edge", true) ? SubScreenOption::FrameEdge : 0;
    sub_screen_ = MakeShared(new Screen::SubScreen(element.context.MakeScreenParams(), geometry,
                                                   element.screen, element.site.id_pool, options));
    element.screen->AttachSubScreen(sub_screen_);
    if (element.screen->IsThemeTextureEnabled()) sub_screen_->EnableThemeTexture();

    const auto frame = MakeLabelledFrame(element, geometry);
    std::wstring layout = element.params.GetString(L"subscreen_name");
    if (layout.empty()) layout = element.name;
    const HWND host = element.site.parent_window;
    Keep(SubScreenCoordinator::Create(element.name, element.model, host, sub_screen_, {layout}, layout));
    frame->AddChild(SubScreenMsgInterceptor::Create(element.name, host, sub_screen_));
    return frame;
  }

  std::shared_ptr<Screen::SubScreen> sub_screen_;
};

}  // namespace

const ComponentFactory kFrameFactory = MakeBuilder<FrameBuilder>;
const ComponentFactory kSubScreenFactory = MakeBuilder<SubScreenBuilder>;

}  // namespace vasko
