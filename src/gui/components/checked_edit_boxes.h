// Edit boxes for texts of a particular form: page ranges, an e-mail address, a device address.
#pragma once

#include <memory>
#include <string>

#include "gui/components/edit_box_component.h"

namespace vasko {

// Rewrites its list of page ranges into the normal form when the focus leaves.
class RangeEditBoxComponent : public EditBoxComponent {
 public:
  static std::shared_ptr<RangeEditBoxComponent> Create(const std::wstring& name,
                                                       const ComponentGeometry& geometry,
                                                       const ComponentSite& site,
                                                       const std::weak_ptr<Coordinator>& coordinator,
                                                       unsigned minimum, unsigned maximum);

  std::wstring GetClassName() const override { return L"RangeEditBoxComponent"; }

  unsigned GetMinimum() const { return minimum_; }
  unsigned GetMaximum() const { return maximum_; }
  void SetNormalize(bool normalize) { normalize_ = normalize; }

 private:
  using EditBoxComponent::EditBoxComponent;

  void OnCommand(WORD notification_code) override;

  unsigned minimum_ = 0;
  unsigned maximum_ = 0;
  bool normalize_ = true;
};

// Wants an address of up to 128 characters, with or without a domain, whatever its length limits are.
class EmailEditBoxComponent : public EditBoxComponent {
 public:
  static std::shared_ptr<EmailEditBoxComponent> Create(const std::wstring& name,
                                                       const ComponentGeometry& geometry,
                                                       const ComponentSite& site,
                                                       const std::weak_ptr<Coordinator>& coordinator,
                                                       bool mask);

  InputError HasError() override;
  std::wstring GetClassName() const override { return L"EmailEditBoxComponent"; }

 private:
  using EditBoxComponent::EditBoxComponent;
};

// Wants a number within limits. An empty text counts as 0.
class DeviceaddressEditBoxComponent : public EditBoxComponent {
 public:
  static std::shared_ptr<DeviceaddressEditBoxComponent> Create(const std::wstring& name,
                                                               const ComponentGeometry& geometry,
                                                               const ComponentSite& site,
                                                               const std::weak_ptr<Coordinator>& coordinator,
                                                               unsigned minimum, unsigned maximum);

  InputError HasError() override;
  std::wstring GetClassName() const override { return L"DeviceaddressEditBoxComponent"; }

 private:
  using EditBoxComponent::EditBoxComponent;

  unsigned minimum_ = 0;
  unsigned maximum_ = 0;
};

}  // namespace vasko
