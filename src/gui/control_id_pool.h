// Hands out the control ids of one screen's components.
#pragma once

#include "common/util/win32.h"

#include <vector>

namespace vasko {

class ControlIdPool {
 public:
  // Every screen uses this range, which keeps clear of IDOK, IDCANCEL and IDHELP.
  static constexpr WORD kFirstId = 1000;
  static constexpr WORD kLastId = 32767;
  static constexpr WORD kFallbackId = 0xFFFF;

  explicit ControlIdPool(WORD first = kFirstId, WORD last = kLastId, WORD fallback = kFallbackId);

  // The id most recently given back, else a fresh one, else the fallback.
  WORD Take();
  // Ids that are not of this pool's range are dropped.
  void GiveBack(WORD id);

 private:
  WORD first_;
  WORD last_;
  WORD fallback_;
  unsigned next_;
  std::vector<WORD> given_back_;
};

}  // namespace vasko
