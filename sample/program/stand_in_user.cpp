// Finds dialogs and fields by their wordings, as a person does, and works them with the keyboard.
#include "sample/program/stand_in_user.h"

#include <commctrl.h>

#include <atomic>
#include <exception>
#include <stdexcept>
#include <vector>

#include "common/util/guards.h"
#include "common/util/text_encoding.h"
#include "common/util/unique_handle.h"
#include "sample/core/screenshot.h"

namespace vasko::sample {
namespace {

constexpr DWORD kPatienceMs = 30000;
constexpr DWORD kPollMs = 20;

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> VisibleWindows(DWORD thread) {
  std::vector<HWND> windows;
  EnumThreadWindows(thread, Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, std::size(text));
  return text;
}

template <class Condition>
void WaitUntil(const Condition& holds, const std::wstring& what) {
  for (const DWORD start = GetTickCount(); !holds(); Sleep(kPollMs)) {
    if (GetTickCount() - start > kPatienceMs)
      throw std::runtime_error("waited in vain for " + WideToUtf8(what));
  }
}

// Tells another thread when the thread that made it has handled all that was posted to it so far.
class QueueMarker {
 public:
  QueueMarker() { SetWindowSubclass(window_, OnMessage, 0, reinterpret_cast<DWORD_PTR>(this)); }
  ~QueueMarker() { DestroyWindow(window_); }
  QueueMarker(const QueueMarker&) = delete;
  QueueMarker& operator=(const QueueMarker&) = delete;

  void Await() {
    reached_ = false;
    PostMessageW(window_, WM_APP, 0, 0);
    WaitUntil([this] { return reached_.load(); }, L"the dialog to respond");
  }

 private:
  static LRESULT CALLBACK OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                    DWORD_PTR self) {
    if (message == WM_APP) reinterpret_cast<QueueMarker*>(self)->reached_ = true;
    return DefSubclassProc(window, message, wparam, lparam);
  }

  const HWND window_ =
      CreateWindowExW(0, WC_STATICW, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  std::atomic<bool> reached_;
};

class StandInUser {
 public:
  StandInUser(const Wordings& wordings, std::wstring folder)
      : texts_(wordings.texts), folder_(std::move(folder)) {}

  static DWORD WINAPI Run(void* parameter) {
    auto& self = *static_cast<StandInUser*>(parameter);
    try {
      self.AnswerJobType();
      self.AnswerOthers();
    } catch (...) {
      self.failure = std::current_exception();
      // The job would wait for ever on a dialog that is left open.
      while (self.CloseTopDialog()) Sleep(kPollMs);
    }
    return 0;
  }

  std::exception_ptr failure;

 private:
  void AnswerJobType() {
    Await(L"dialog_jobtype_popup");
    Picture(L"job-type-normal");
    // The balloon icon follows its list in the tab order.
    Press(VK_TAB);
    Press(VK_SPACE);
    Await(L"dialog_balloon");
    Picture(L"balloon");
    Confirm();

    Await(L"dialog_jobtype_popup");
    Choose(L"jobtype", L"documentserver");
    Fill(L"userid", L"mreyes");
    Picture(L"job-type-document-server");
    Choose(L"jobtype", L"holdprint");
    Picture(L"job-type-held");
    Choose(L"jobtype", L"lockedprint");
    Fill(L"password", L"402719");
    Fill(L"password_confirmation", L"402719");
    Picture(L"job-type-locked");
    Confirm();
  }

  void AnswerOthers() {
    Await(L"dialog_usercode");
    Fill(L"usercode", L"58203");
    Choose(L"userauthentication", L"on");
    Picture(L"user-code");
    Confirm();

    Await(L"dialog_authentication");
    Fill(L"loginusername", L"mayareyes");
    Fill(L"loginpassword", L"only a sample");
    Fill(L"userdomainname", L"OFFICE");
    Picture(L"authentication");
    Confirm();

    Await(L"dialog_billingcode");
    Fill(L"billingcode", L"ORION");
    Choose(L"billingcode_department", L"finance");
    Picture(L"billing-code");
    Confirm();
  }

  void Await(const std::wstring& name) {
    WaitUntil(
        [&] {
          const std::vector<HWND> windows = VisibleWindows(thread_);
          dialog_ = windows.empty() ? nullptr : windows.front();
          return TextOf(dialog_) == texts_.at(name) && IsChild(dialog_, Focus());
        },
        name);
    marker_.Await();
  }

  void Confirm() {
    // No marker follows this key: the library drops a message after each popup.
    Post(VK_RETURN);
    WaitUntil([&] { return !IsWindow(dialog_); }, L"the dialog to take its answers");
  }

  bool CloseTopDialog() const {
    const std::vector<HWND> windows = VisibleWindows(thread_);
    return !windows.empty() && PostMessageW(windows.front(), WM_CLOSE, 0, 0);
  }

  // Leaves a remembered value as it is.
  void Fill(const std::wstring& feature, const std::wstring& text) {
    TabTo(feature);
    if (GetWindowTextLengthW(Focus()) != 0) return;
    for (const wchar_t character : text) SendMessageW(Focus(), WM_CHAR, character, 1);
  }

  void Choose(const std::wstring& feature, const std::wstring& option) {
    const HWND list = TabTo(feature);
    Press(VK_HOME);
    for (LRESULT left = SendMessageW(list, CB_GETCOUNT, 0, 0); left > 0; --left, Press(VK_DOWN)) {
      if (TextOf(list) == texts_.at(feature + L"/" + option)) return;
    }
    throw std::runtime_error("cannot choose " + WideToUtf8(option));
  }

  // A field is the window that follows its label.
  HWND TabTo(const std::wstring& feature) {
    const auto with_access_key = texts_.find(feature + L"@label");
    const std::wstring label = with_access_key != texts_.end() ? with_access_key->second : texts_.at(feature);
    for (int presses = 0; presses < 20; ++presses, Press(VK_TAB)) {
      for (HWND field = Focus(); IsChild(dialog_, field); field = GetParent(field)) {
        if (TextOf(GetWindow(field, GW_HWNDPREV)) == label) return field;
      }
    }
    throw std::runtime_error("Tab does not reach " + WideToUtf8(feature));
  }

  HWND Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread_, &info);
    return info.hwndFocus;
  }

  // Posted, so that the dialog's own loop sees Tab and Enter.
  void Post(UINT key) const {
    const HWND focus = Focus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, MAKELPARAM(1, KF_UP | KF_REPEAT));
  }

  void Press(UINT key) {
    Post(key);
    marker_.Await();
  }

  void Picture(const std::wstring& name) const {
    WaitUntil([&] { return !GetUpdateRect(dialog_, nullptr, FALSE); }, L"the dialog to paint");
    SaveScreenshot(dialog_, folder_ + L"\\" + name + L".png");
  }

  const std::map<std::wstring, std::wstring> texts_;
  const std::wstring folder_;
  const DWORD thread_ = GetCurrentThreadId();
  QueueMarker marker_;
  HWND dialog_ = nullptr;
};

}  // namespace

void WithStandInUser(const Wordings& wordings, const std::wstring& picture_folder,
                     const std::function<void()>& show_popups) {
  StandInUser user(wordings, picture_folder);
  const UniqueKernelHandle thread(CreateThread(nullptr, 0, StandInUser::Run, &user, 0, nullptr));
  if (!thread) throw std::runtime_error("cannot start a thread");
  {
    const ScopeExit join([&] { WaitForSingleObject(thread.Get(), INFINITE); });
    show_popups();
  }
  if (user.failure) std::rethrow_exception(user.failure);
}

}  // namespace vasko::sample
