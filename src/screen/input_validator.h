// Checks a screen's input before OK, and tells the user what is wrong with it.
#pragma once

#include "common/util/win32.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/components/input_field.h"

namespace vasko {

class PrintDatabasesIF;
class ScreenModel;

class InputValidator {
 public:
  // Whether a new preset name was typed that the user may save over.
  using PresetNameCheck = std::function<bool()>;

  // `window` owns the message boxes. A screen without presets has no check.
  static std::shared_ptr<InputValidator> Create(HWND window, PrintDatabasesIF* databases,
                                                std::shared_ptr<ScreenModel> model,
                                                PresetNameCheck can_overwrite_preset = nullptr);

  // A name is checked once, in the way in which it was first added. An empty pointer is ignored.
  void AddComponent(const std::shared_ptr<InputField>& component);
  // Holds a required string feature against its length limits.
  void AddFeature(const std::wstring& name);

  // Focuses the first faulty component. A warning that would follow another within half a second is left out.
  bool Validate(bool show_messages);

 private:
  struct Field {
    std::wstring name;
    // Null for a feature.
    std::shared_ptr<InputField> component;
  };
  struct Fault {
    std::wstring wording_key;
    std::shared_ptr<InputField> component;
  };

  InputValidator(HWND window, PrintDatabasesIF* databases, std::shared_ptr<ScreenModel> model,
                 PresetNameCheck can_overwrite_preset);

  void Add(Field field);
  InputError CheckFeature(const std::wstring& name) const;
  std::vector<Fault> FindFaults() const;
  static void FocusFirst(const std::vector<Fault>& faults);
  bool Report(std::vector<Fault> faults);
  bool MayOfferOverwrite() const;
  int ShowWarning(const std::wstring& text, UINT buttons);

  const HWND window_;
  PrintDatabasesIF* const databases_;
  const std::shared_ptr<ScreenModel> model_;
  const PresetNameCheck can_overwrite_preset_;
  std::vector<Field> fields_;
  // The tick count at which the last message box closed.
  std::optional<DWORD> last_warning_;
};

}  // namespace vasko
