// Reading and driving controls of another process: messages sent from a
// thread of their own with a bounded wait, and the controls whose messages
// carry pointers (list view, IP address field) through memory in that
// process.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// A message on its way to another process's window; the wait is bounded,
// and a send left waiting ends when that program is ended.
class PendingSend {
public:
    // WM_SETTEXT with a copy of `text`, which the pending send keeps.
    static PendingSend SetText(HWND window, const std::string& text);
    static PendingSend Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    PendingSend(PendingSend&&) noexcept;
    ~PendingSend();

    // True when the program has answered within `timeoutMs`.
    bool Wait(DWORD timeoutMs = 10000, LRESULT* result = nullptr);

    struct State;  // shared with the sending thread

private:
    PendingSend(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const std::string* text);
    State* state_;
    HANDLE thread_;
};

// Sends and waits; 0 when there was no answer in time.
LRESULT SendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Sets an edit's text as typing does (the program sees the change at once);
// false when the program did not answer in time (a message box it shows
// during the change holds it: use PendingSend::SetText then).
bool TypeInto(HWND edit, const std::string& text);

struct NetworkListRow {
    std::string name;
    std::string status;
    int qualityImage;  // image index of the third column
};
std::vector<NetworkListRow> ReadNetworkList(HWND list);
// Selects (and focuses) row `row`, or clears the selection with -1.
bool SelectListRow(HWND list, int row);

// The IP address field's four numbers as "a.b.c.d" (blank fields read 0).
std::string ReadIpAddressField(HWND field);
// The edit of field `index` (0 to 3, left to right) of an IP address field.
HWND IpAddressPart(HWND field, int index);
// Types "a.b.c.d" field by field.
bool TypeIpAddress(HWND field, const std::string& dotted);

bool Checked(HWND button);
