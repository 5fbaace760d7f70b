// The sample driver: a core with the data that lies beside the program.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sample/core/host.h"

namespace vasko::sample {

using Values = std::map<std::wstring, std::wstring>;

// Failures throw.
class Driver {
 public:
  // Installs the sample printer unless it exists. The language names a file in "wordings".
  explicit Driver(const std::wstring& language);

  std::wstring LibraryPath() const { return folder_ + L"qorvelvk.dll"; }

  // The library only keeps values. Reading them back into the next job is the core's business.
  Values ReadRemembered();
  // What the user can set, less what is empty or does not apply to this job.
  Values ReadJobValues();
  bool IsSecret(const std::wstring& name) const;

  Host host;

 private:
  std::wstring folder_;
  std::vector<std::wstring> secrets_;
};

}  // namespace vasko::sample
