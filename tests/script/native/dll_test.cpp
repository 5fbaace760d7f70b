// Calls from scripts into Windows and into a DLL of our own.
#include "common/util/win32.h"

#include "common/util/text_encoding.h"
#include "tests/script/native/native_fixture.h"
#include "tests/support/scratch.h"

namespace vasko {
namespace {

using NativeDll = NativeTest;

TEST_F(NativeDll, CallsWindowsWithStructuresAndTexts) {
  Expect({
      {R"(kernel = Dll('kernel32')
          local ticks = Struct():dword('low'):dword('high'):pack():instance()
          ticks:set_dword('low', 0xd53e8000):set_dword('high', 0x019db1de)
          time = Struct():word('year'):word('month'):word('weekday'):word('day'):word_array('rest', 4):pack():instance()
          return kernel:api('FileTimeToSystemTime'):with_ptr(ticks:memory():ptr()):with_ptr(time:memory():ptr()):call_int())",
       "1"},
      {"time:get_word('year'), time:get_word('month'), time:get_word('weekday'), time:get_word('day')",
       "1970, 1, 4, 1"},
      {"kernel:api('lstrlenW'):with_string('four'):call_int()", "4"},
      {"kernel:api('GetModuleHandle'):with_string('kernel32'):call_ptr(2):memory():as_string()", "'MZ'"},
  });
}

TEST_F(NativeDll, PassesUpToTwentyWordsAndNarrowsOnlyTheResult) {
  Expect({
      {R"(probe = Dll('native_probe')
          function echo(value) return probe:api('Echo'):with_byte(value) end
          function push(count)
            probe:api('Twenty'):with_word(1):with_int(2)
            for i = 3, count do probe:with_string('3') end
            return probe
          end)",
       ""},
      {"echo(-2):call_byte(), echo(-2):call_word(), echo(-2):call_dword(), echo(-2):call_int(), "
       "echo(1):call()",
       "254, 65534, 4294967294, -2"},
      {"echo(300):call_ptr():value(), echo(300):call_ptr():memory():size()", "'12c', 0"},
      {"echo(5):call_int(), probe:with_int(5):call_int()", "5, 0"},
      {"push(21):call_int(), push(40):call_int(), push(20):call_int()", "0, 0, 123"},
      {"probe:api('Echo'):call_int(), echo(7):with_int(8):call_int()", "0, 7"},
      {"probe:api('Echo'):api('Missing'):with_int(1):call_int(), Dll('no "
       "such'):api('Echo'):with_int(1):call_int()",
       "0, 0"},
      {"Dll()", kNoMatch},
  });
}

TEST_F(NativeDll, SurvivesFaults) {
  Expect({
      {"probe = Dll('native_probe'); return probe:api('Peek'):with_dword(16):call_int()", "0"},
      {"Dll('kernel32'):api('RaiseException'):with_dword(0xE0001234):with_int(1):with_int(0):with_int(0):"
       "call_int()",
       "0"},
      {"Memory(0):ptr(16):move(1):memory():as_byte()", "error:"},
      {"coroutine.wrap(function() return Dll('native_probe'):api('Peek'):with_int(16):call_int() end)()",
       "0"},
      {"local m = Memory(4):copy_string('A'); return probe:api('Peek'):with_ptr(m:ptr()):call_int()", "65"},
  });
}

TEST_F(NativeDll, KeepsTheLastErrorOfTheCalledFunction) {
  Expect({{"kernel = Dll('kernel32'); kernel:api('SetLastError'):with_dword(0xE0000007):call()", ""}});
  SetLastError(ERROR_ACCESS_DENIED);
  Expect({
      {"churn(); return Native.get_last_error(), kernel:api('GetLastError'):call_dword()",
       "3758096391, 3758096391"},
      {"kernel:api('Missing'):call(); return Native.get_last_error()", std::to_string(ERROR_PROC_NOT_FOUND)},
      {"Dll('no such'); return Native.get_last_error()", std::to_string(ERROR_MOD_NOT_FOUND)},
  });
}

TEST_F(NativeDll, AddsTheExtensionAndUnloadsWhenCollected) {
  const ScratchFolder folder;
  const std::wstring copy = folder.Path() + L"probe.v2.dll";
  ASSERT_TRUE(CopyFileW((ProgramFolder() + L"native_probe.dll").c_str(), copy.c_str(), FALSE));
  Expect({{"probe = Dll([[" + WideToUtf8(folder.Path()) + "probe.v2]])", ""}});
  EXPECT_NE(GetModuleHandleW(copy.c_str()), nullptr);
  Expect({{"probe = nil; collectgarbage()", ""}});
  EXPECT_EQ(GetModuleHandleW(copy.c_str()), nullptr);
}

}  // namespace
}  // namespace vasko
