// The views through which coordinators reach their components.
//
// A view shares its component. Without one, its operations do nothing and answer empty or zero.
#pragma once

#include <string>

namespace vasko {

// A list of items, each known by a key.
class PickOneView {
 public:
  virtual ~PickOneView() = default;

  virtual void ClearItems() = 0;
  // Both add nothing when `skip` is set.
  virtual void AddItem(const std::wstring& key, const std::wstring& text, bool skip) = 0;
  virtual void AddWordingItem(const std::wstring& key, bool skip) = 0;
  virtual void SelectItem(const std::wstring& key) = 0;
  virtual std::wstring GetSelectedKey() const = 0;
  virtual void SelectNextItem() = 0;
};

class StringView {
 public:
  virtual ~StringView() = default;

  virtual std::wstring GetText() const = 0;
  virtual void SetText(const std::wstring& text) = 0;
  virtual void SetLengthLimits(unsigned min, unsigned max) = 0;
  virtual void SetInputClass(const std::wstring& spec) = 0;
  virtual void SetRequired(bool required) = 0;
  virtual void AddForbiddenValue(const std::wstring& value) = 0;
  virtual bool IsRequired() const = 0;
  virtual unsigned GetMaxLength() const = 0;
  virtual unsigned GetMinLength() const = 0;
};

// Values are integers, scaled by 10 for each decimal place.
class RangeView {
 public:
  virtual ~RangeView() = default;

  virtual void SetRange(int min, int max, int decimals) = 0;
  virtual int GetValue() const = 0;
  virtual void SetValue(int value) = 0;
};

}  // namespace vasko
