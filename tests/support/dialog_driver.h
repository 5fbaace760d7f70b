// Plays the user of a real dialog, from the dialog's own thread.
#pragma once

#include "common/util/win32.h"

#include <functional>
#include <string>
#include <vector>

namespace vasko {

using DialogSteps = std::function<void(HWND dialog)>;

// Calls `open`, which runs a modal dialog, and inside it `steps` once the dialog is up and painted. A dialog
// that the steps leave open is closed, so they may end early with an ASSERT. Steps may nest further calls.
void WithModalDialog(const std::function<void()>& open, const DialogSteps& steps);
// The same for any number of dialogs, one after the other.
void WithModalDialogs(const std::function<void()>& open, const DialogSteps& steps);

// False once the dialog has been ended.
bool IsOpen(HWND dialog);

// Handles the thread's pending messages as the dialog's own loop would. Fails the test if they never end.
void PumpMessages(HWND dialog);

// The windows below `parent` at any depth, in tab order; an empty class name matches all.
std::vector<HWND> FindControls(HWND parent, const std::wstring& window_class = {});
// Both fail the test and answer null when there is no such window.
HWND FindControl(HWND parent, const std::wstring& window_class, std::size_t index = 0);
HWND FindControlByText(HWND parent, const std::wstring& text);

std::wstring TextOf(HWND window);
std::vector<std::wstring> TextsOf(const std::vector<HWND>& windows);
// x, y, width and height in the client pixels of `parent`.
std::vector<int> PlaceOf(HWND control, HWND parent);

// The key goes to the focus by way of the dialog, so Tab, Enter and Escape do what they do for a user.
void PressKey(HWND dialog, UINT virtual_key, bool shift = false);
// Focuses the control and types at its caret or over its selection.
void TypeText(HWND control, const std::wstring& text);
// Types over all that an edit box holds.
void RetypeText(HWND edit, const std::wstring& text);
// With the left mouse button, in the middle. A hidden or disabled control gets no click.
void Click(HWND control);

}  // namespace vasko
