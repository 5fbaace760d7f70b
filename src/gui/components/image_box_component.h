// Shows a bitmap: always the same one, or the one that a coordinator chooses.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gui/bitmap_cache.h"
#include "gui/components/gui_component.h"

namespace vasko {

// In a transparent image, the colour of the top-left pixel is not drawn.
class ImageBoxComponent : public GuiComponent {
 public:
  // Both answer empty when the site has no databases.
  static std::shared_ptr<ImageBoxComponent> Create(const std::wstring& name,
                                                   const ComponentGeometry& geometry,
                                                   const ComponentSite& site, const std::wstring& image_name,
                                                   bool transparent);
  // The coordinator's OnGuiChanged is the request to draw. Never uses "_reverse" images.
  static std::shared_ptr<ImageBoxComponent> CreateDynamic(const std::wstring& name,
                                                          const ComponentGeometry& geometry,
                                                          const ComponentSite& site,
                                                          const std::weak_ptr<Coordinator>& coordinator,
                                                          bool transparent);

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  std::wstring GetClassName() const override { return L"ImageBoxComponent"; }

  // The next three are for use while the box is being drawn.
  // Draws the image `name`, or `name`_`suffix`, at its own size. False when nothing was drawn.
  bool DrawImageByName(const std::wstring& name, const std::wstring& suffix, int dx, int dy);
  void DrawBitmap(HDC source, int width, int height, bool transparent);
  HDC GetDrawDC() const { return draw_dc_; }

 protected:
  struct Look {
    // Without a name the box is dynamic.
    std::optional<std::wstring> image_name = std::nullopt;
    bool transparent = true;
    bool right_to_left = false;
    // Pixels between the image and the window's left and top edges.
    int margin = 0;
  };

  ImageBoxComponent(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
                    std::weak_ptr<Coordinator> coordinator, Look look);

  HWND CreateControl() override;

  // The record of a WM_DRAWITEM that is meant for this component; else null.
  const DRAWITEMSTRUCT* OwnDrawItem(UINT message, LPARAM lparam) const;
  void DrawItem(HDC dc);

 private:
  void BlitImage(HDC source, int width, int height, int dx, int dy);

  Look look_;
  BitmapCache bitmap_cache_;
  HDC draw_dc_ = nullptr;
};

}  // namespace vasko
