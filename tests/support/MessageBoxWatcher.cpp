#include "MessageBoxWatcher.h"

#include <chrono>

namespace {

const int kMessageTextId = 0xFFFF;  // the static control that holds a box's text

// Read into a fixed buffer: for a window of another process GetWindowTextA
// takes the text Windows keeps for it without sending a message, while
// GetWindowTextLengthA always sends one and can wait on a busy program.
std::string WindowText(HWND hwnd) {
    char text[4096] = {};
    int got = GetWindowTextA(hwnd, text, sizeof text);
    return std::string(text, got > 0 ? static_cast<size_t>(got) : 0);
}

}  // namespace

bool ReadMessageBox(HWND hwnd, std::string* caption, std::string* text) {
    char cls[32] = {};
    if (!GetClassNameA(hwnd, cls, sizeof cls) || lstrcmpA(cls, "#32770") != 0) return false;
    HWND message = GetDlgItem(hwnd, kMessageTextId);
    if (!message) return false;
    *caption = WindowText(hwnd);
    *text = WindowText(message);
    return true;
}

MessageBoxWatcher::MessageBoxWatcher(int button)
    : MessageBoxWatcher([button](const std::string&, const std::string&) { return button; }) {}

MessageBoxWatcher::MessageBoxWatcher(Decide decide)
    : decide_(std::move(decide)), stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([this] { Run(); });
}

MessageBoxWatcher::~MessageBoxWatcher() {
    SetEvent(stop_);
    thread_.join();
    CloseHandle(stop_);
}

std::vector<SeenMessageBox> MessageBoxWatcher::Seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

bool MessageBoxWatcher::WaitForCount(size_t count, DWORD timeoutMs) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (seen_.size() >= count) return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Sleep(20);
    }
}

void MessageBoxWatcher::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.clear();
}

void MessageBoxWatcher::Run() {
    while (WaitForSingleObject(stop_, 50) == WAIT_TIMEOUT) {
        EnumWindows(EnumProc, reinterpret_cast<LPARAM>(this));
        // Forget boxes that are gone, so a reused handle is answered again.
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = answered_.begin(); it != answered_.end();)
            it = IsWindow(*it) ? std::next(it) : answered_.erase(it);
    }
}

BOOL CALLBACK MessageBoxWatcher::EnumProc(HWND hwnd, LPARAM self) {
    reinterpret_cast<MessageBoxWatcher*>(self)->Visit(hwnd);
    return TRUE;
}

void MessageBoxWatcher::Visit(HWND box) {
    if (!IsWindowVisible(box)) return;
    std::string caption, text;
    if (!ReadMessageBox(box, &caption, &text)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (answered_.count(box)) return;
        answered_.insert(box);
    }
    int answer = decide_(caption, text);
    // Posted, not sent: the box may belong to this very process, whose
    // thread is inside MessageBox and pumps its own messages.
    if (answer != 0) PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.push_back({caption, text, answer});
}
