// What the sample core knows about its guest: which operations it called, and what it still holds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vasko::sample {

class CallLog {
 public:
  // Runs inside every operation of the host, with the operation's name ("GetValue"). Tests fault in it.
  std::function<void(std::string_view operation)> on_call;

  void Called(std::string_view operation) const {
    if (on_call) on_call(operation);
  }

  // Keeps `owner` alive until `address` is taken back.
  void Lend(const void* address, std::shared_ptr<const void> owner, std::wstring description);
  void TakeBack(const void* address);

  // One line for each thing that is still out, and for each that came back without being out.
  std::vector<std::wstring> LoanFaults() const;

 private:
  struct Loan {
    std::shared_ptr<const void> owner;
    std::wstring description;
  };

  std::map<const void*, Loan> loans_;
  int bad_returns_ = 0;
};

}  // namespace vasko::sample
