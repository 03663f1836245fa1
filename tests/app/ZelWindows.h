// Reading ZEL.exe's windows from a test program: the main window, the page
// in each child slot, texts and states of their controls.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The page slots of the main window and the child-window id each page
// carries (its show message number).
enum TestPage { kStep1 = 100, kStep2, kStep3, kStep4, kStep5, kExisting };

// Polls `condition` every 20 ms until it holds or `timeoutMs` has passed.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 15000);

// The visible top-level window of process `pid` with `caption` and class
// "#32770", or null.
HWND FindDialogOf(DWORD pid, const char* caption);
// The same for a message box (a dialog with a message text); a null
// caption takes any.
HWND MessageBoxOf(DWORD pid, const char* caption);
// The visible main window ("ZEL PC Kit") of process `pid`, or null.
HWND MainWindowOf(DWORD pid);
std::string MessageTextOf(HWND box);

// Text of a window of any process (WM_GETTEXT with a timeout).
std::string TextOf(HWND hwnd);

// The one page shown in the main window's child area: its id (100 to
// 105), 0 when none is shown, -1 when more than one is.
int ShownPage(HWND main);
// The shown page's control `id`, or null.
HWND PageItem(HWND main, int page, int id);
