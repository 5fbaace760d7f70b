// The text entry of the screens: an edit control that holds its text to an input class and a length.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/components/input_class.h"
#include "gui/components/input_field.h"

namespace vasko {

struct EditBoxOptions {
  // Shows '*' for every character. A masked box has one line, whatever its geometry's style says.
  bool mask = false;
  bool readonly = false;
  // Without it a read-only box has no border.
  bool readonly_with_border = false;
};

// Reports every change of the user's to its coordinator.
class EditBoxComponent : public InputField {
 public:
  // For the style of a geometry.
  static constexpr DWORD kMultilineStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN;

  static std::shared_ptr<EditBoxComponent> Create(const std::wstring& name, const ComponentGeometry& geometry,
                                                  const ComponentSite& site,
                                                  const std::weak_ptr<Coordinator>& coordinator,
                                                  const EditBoxOptions& options = {});

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  // An edit box has no wording.
  void RefreshText() override;
  // Keeps the caret where it is, and is not reported as a change unless the box had to cut the text.
  void SetText(const std::wstring& text) override;
  // The length limits hold only while the user can reach the box; a forbidden value is always an error.
  InputError HasError() override;
  std::wstring GetClassName() const override { return L"EditBoxComponent"; }

  std::wstring GetText() const;
  std::wstring GetValueText() const { return GetText(); }
  void SelectAll();

  // While the user types, `max` counts bytes of the interface code page; for HasError both count UTF-16
  // units. Both are 0 at first, so that nothing can be typed.
  virtual void SetLengthLimits(unsigned min, unsigned max);
  unsigned GetMinLength() const { return min_length_; }
  unsigned GetMaxLength() const { return max_length_; }
  // As CharacterFilter::Configure reads it.
  virtual void SetInputClass(const std::wstring& spec) { filter_.Configure(spec); }
  // Whether an empty text, too, is held against the length limits.
  virtual void SetRequired(bool required) { required_ = required; }
  bool IsRequired() const { return required_; }
  void AddForbiddenValue(const std::wstring& value) { forbidden_values_.push_back(value); }

 protected:
  EditBoxComponent(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
                   const std::weak_ptr<Coordinator>& coordinator, const EditBoxOptions& options = {});

  HWND CreateControl() override;
  void OnCommand(WORD notification_code) override;

  // For a character that is taken out of the text again: the caret steps back, and the user hears it.
  void RejectCharacter() { RejectCharacters(1); }
  bool FitsLengthLimits(const std::wstring& text) const;
  bool IsForbidden(const std::wstring& text) const;

 private:
  void AcceptEdit();
  void ReportCorrection();
  void FilterText(std::wstring& text);
  void RejectCharacters(unsigned count);
  void ApplyMask();
  int GetCaret() const;
  void SetCaret(int position);
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;

  const EditBoxOptions options_;
  CharacterFilter filter_;
  unsigned min_length_ = 0;
  unsigned max_length_ = 0;
  bool required_ = true;
  bool notifications_suppressed_ = false;
  bool reporting_correction_ = false;
  std::vector<std::wstring> forbidden_values_;
};

}  // namespace vasko
