// The account of what the sample core has lent.
#include "sample/core/call_log.h"

namespace vasko::sample {

// Keeps loans by address: Lend stores an owner that holds the memory, TakeBack drops it or counts
// a bad return, and LoanFaults reports what does not balance. An empty report means everything
// lent came back exactly once.
void CallLog::Lend(const void* address, std::shared_ptr<const void> owner, std::wstring description) {
  loans_[address] = {std::move(owner), std::move(description)};
}

void CallLog::TakeBack(const void* address) {
  if (!loans_.erase(address)) ++bad_returns_;
}

std::vector<std::wstring> CallLog::LoanFaults() const {
  std::vector<std::wstring> faults(bad_returns_, L"given back twice, or never lent");
  for (const auto& [address, loan] : loans_) faults.push_back(L"not given back: " + loan.description);
  return faults;
}

}  // namespace vasko::sample
