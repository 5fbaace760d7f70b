// The numeric entry beside a spin control or a scroll bar.
#pragma once

#include <memory>
#include <string>

#include "gui/components/edit_box_component.h"

namespace vasko {

// Values are integers, scaled by 10 for each decimal place. While the user types, the text stays the
// beginning of a number; the coordinator hears only of complete numbers within the range.
class ValueEditBoxComponent : public EditBoxComponent {
 public:
  static std::shared_ptr<ValueEditBoxComponent> Create(const std::wstring& name,
                                                       const ComponentGeometry& geometry,
                                                       const ComponentSite& site,
                                                       const std::weak_ptr<Coordinator>& coordinator);

  void RefreshView() override;
  // An error unless the control's latest notification committed a value.
  InputError HasError() override { return committed_ ? InputError::None : InputError::Invalid; }
  std::wstring GetClassName() const override { return L"ValueEditBoxComponent"; }

  // Both clamp. Unlike a text, a value that is set is reported to the coordinator.
  int GetValue() const { return Clamp(ReadNumber()); }
  void SetValue(int value);
  // 0 to 100 without decimals at first.
  void SetRange(int min, int max, int decimals);
  // A silent box commits without telling the coordinator.
  void SetSilent(bool silent) { silent_ = silent; }
  int Clamp(int value) const;

 private:
  ValueEditBoxComponent(const std::wstring& name, const ComponentGeometry& geometry,
                        const ComponentSite& site, const std::weak_ptr<Coordinator>& coordinator);

  HWND CreateControl() override;
  void OnCommand(WORD notification_code) override;

  void OnTextEdited();
  // True when what is left of the text is a complete number.
  bool FilterText(std::wstring& text);
  void OnCompleteNumber();
  int ReadNumber() const;
  void CommitClamped();
  void Commit();

  int decimals_ = 0;
  int maximum_ = 100;
  int minimum_ = 0;
  const wchar_t separator_;
  bool committed_ = false;
  bool silent_ = false;
};

}  // namespace vasko
