#include "gui/components/image_box_component.h"

#include "gui/bitmap.h"
#include "gui/coordinators/image_coordinator.h"
#include "tests/gui/bare_screen.h"
#include "tests/support/bmp_file.h"
#include "tests/support/scratch.h"
#include "tests/support/test_host.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

constexpr ComponentGeometry kPlace{10, 10, 30, 30};
constexpr COLORREF kBackground = RGB(1, 2, 3);

// The colours of the image's two halves, when the box is drawn over the background.
std::pair<COLORREF, COLORREF> Draw(GuiComponent& box) {
  const WindowDc screen(nullptr);
  const UniqueBitmap canvas(CreateCompatibleBitmap(screen.Get(), kPlace.width, kPlace.height));
  const BitmapDc dc(canvas.Get(), screen.Get());
  SetPixel(dc.Get(), 2, 2, kBackground);
  SetPixel(dc.Get(), 12, 2, kBackground);
  DRAWITEMSTRUCT item{};
  item.CtlID = box.GetControlId();
  item.hDC = dc.Get();
  SendMessageW(GetParent(box.GetHwnd()), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  return {GetPixel(dc.Get(), 2, 2), GetPixel(dc.Get(), 12, 2)};
}

TEST(ImageBox, FindsItsImageByName) {
  TestHost host;
  const ScratchFolder folder;
  const TestStorage storage({{"gui/img/arrow.bmp", BmpFile(kRed)},
                             {"gui/img/arrow_reverse.bmp", BmpFile(kGreen)},
                             {"gui/img/logo.bmp", BmpFile(kRed)},
                             {"gui/img/broken.bmp", BmpFile(kRed).substr(0, 100)},
                             {"other/stamp.bmp", BmpFile(kGreen)}});
  storage.PutUserFile(L"gui\\img\\logo.bmp", BmpFile(kBlue));
  const struct {
    std::wstring image;
    bool right_to_left;
    COLORREF colour;
  } cases[] = {{L"arrow", false, kRed},
               {L"arrow.bmp", false, kRed},
               {L"arrow", true, kGreen},
               {L"logo", true, kBlue},
               {L"local:other/stamp", false, kGreen},
               {folder.Write(L"outside.bmp", BmpFile(kBlue)), false, kBlue},
               {L"broken", false, kBackground},
               {L"missing", false, kBackground}};
  BareScreen screen(&host.databases);
  screen.site.local_storage = storage.Get();
  for (const auto& c : cases) {
    screen.site.right_to_left = c.right_to_left;
    const auto box = screen.Add(ImageBoxComponent::Create(L"box", kPlace, screen.site, c.image, true));
    box->Show();
    EXPECT_EQ(Draw(*box), std::pair(kBackground, c.colour)) << testing::PrintToString(c.image);
  }
}

TEST(ImageBox, FollowsTheValueAndTheStateOfAFeature) {
  TestHost host(R"({"tray": {"type": "pickone", "options": ["upper", "lower", "side"]}})");
  const TestStorage storage({{"gui/img/icon_tray.bmp", BmpFile(RGB(1, 0, 0))},
                             {"gui/img/icon_tray_upper.bmp", BmpFile(RGB(2, 0, 0))},
                             {"gui/img/icon_tray_upper_disabled.bmp", BmpFile(RGB(3, 0, 0))},
                             {"gui/img/icon_tray_lower.bmp", BmpFile(RGB(4, 0, 0))},
                             {"gui/img/icon_tray_disabled.bmp", BmpFile(RGB(5, 0, 0))}});
  BareScreen screen(&host.databases);
  screen.site.local_storage = storage.Get();
  const auto model = MakeModel(&host.databases);
  const auto coordinator = ImageCoordinator::Create(L"tray", model, screen.window, L"", L"icon");
  const auto box =
      screen.Add(ImageBoxComponent::CreateDynamic(L"tray", kPlace, screen.site, coordinator, false));
  coordinator->SetView(box);
  box->Show();

  const struct {
    const wchar_t* value;
    bool disabled;
    BYTE image;
  } cases[] = {{L"upper", false, 2}, {L"upper", true, 3}, {L"lower", true, 5}, {L"side", false, 1}};
  for (const auto& c : cases) {
    host.caps[L"tray"].value = c.value;
    host.caps[L"tray"].disabled = c.disabled;
    screen.invalid_rects.clear();
    model->Invalidate();
    model->NotifyObservers();
    model->NotifyObservers();
    EXPECT_EQ(screen.invalid_rects.size(), 1u) << "only a change is repainted";
    EXPECT_EQ(Draw(*box), std::pair(kMagenta, RGB(c.image, 0, 0)));
  }
}

}  // namespace
}  // namespace vasko
