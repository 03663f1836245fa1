// Finds message boxes on the desktop (of any process), records their
// caption and text, and answers them, so that no test is ever left
// waiting on a box nobody will press.
#pragma once

#include <windows.h>

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct SeenMessageBox {
    std::string caption;
    std::string text;
    int answer;  // the button id the watcher pressed, 0 when it left the box open
};

class MessageBoxWatcher {
public:
    // Chooses the button (IDOK, IDYES, IDNO, IDCANCEL ...) for a box, or 0
    // to leave it open (it is recorded all the same).
    using Decide = std::function<int(const std::string& caption, const std::string& text)>;

    // Answers every message box with `button`.
    explicit MessageBoxWatcher(int button = IDOK);
    explicit MessageBoxWatcher(Decide decide);
    ~MessageBoxWatcher();

    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    std::vector<SeenMessageBox> Seen() const;
    // Waits until at least `count` boxes have been answered.
    bool WaitForCount(size_t count, DWORD timeoutMs) const;
    void Clear();

private:
    void Run();
    void Visit(HWND box);
    static BOOL CALLBACK EnumProc(HWND hwnd, LPARAM self);

    Decide decide_;
    mutable std::mutex mutex_;
    std::vector<SeenMessageBox> seen_;
    std::set<HWND> answered_;
    HANDLE stop_;
    std::thread thread_;
};

// Reads the caption and the message text of a message box window; false
// when `hwnd` is not a message box. A dialog whose texts are static
// controls without an id of their own (an About box) looks the same.
bool ReadMessageBox(HWND hwnd, std::string* caption, std::string* text);
