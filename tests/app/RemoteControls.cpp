/*
 * Sends window messages to another process's controls from a thread of their own, so the caller's
 * wait is bounded, and builds list view, IP address field and check box access on top of that. A
 * PendingSend and its sending thread share one heap State, counted by `holders`, and whichever
 * lets go last deletes it. Messages whose lParam is a pointer go through RemoteMemory: a block
 * allocated in the window's process, written before the send and read back after it. SendTo and
 * TypeInto wrap a PendingSend with the default 10-second wait.
 */
#include "RemoteControls.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

// Both sides hold the state from the start, hence `holders` at 2. `text` is a copy, so WM_SETTEXT
// still has its characters after the caller's string is gone. `answered` stays false when the send
// fails or times out.
struct PendingSend::State {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::string text;
    bool answered = false;
    LRESULT result = 0;
    LONG holders = 2;
};

namespace {

// The thread and the caller share the state; the last to let go deletes it.
void LetGo(PendingSend::State* state) {
    // InterlockedDecrement is used because the thread and the owner let go from different threads,
    // and only the one that reaches 0 deletes. A moved-from PendingSend passes null, which is
    // skipped.
    if (state && InterlockedDecrement(&state->holders) == 0) delete state;
}

DWORD WINAPI SendOnItsOwn(void* param) {
    auto* state = static_cast<PendingSend::State*>(param);
    // For WM_SETTEXT the pointer is to the state's own copy, which lives until this thread lets
    // go; the system copies the string across to the receiving process.
    LPARAM lParam = state->message == WM_SETTEXT ? reinterpret_cast<LPARAM>(state->text.c_str()) : state->lParam;
    DWORD_PTR result = 0;
    // The 60-second limit bounds the thread itself, while Wait's shorter limit bounds only the
    // caller. `result` and `answered` are written before LetGo, and Wait reads them only after the
    // thread has ended.
    if (SendMessageTimeoutA(state->window, state->message, state->wParam, lParam, SMTO_NORMAL, 60000, &result)) {
        state->result = static_cast<LRESULT>(result);
        state->answered = true;
    }
    LetGo(state);
    return 0;
}

}  // namespace

PendingSend::PendingSend(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const std::string* text)
    : state_(new State{window, message, wParam, lParam, text ? *text : std::string()}), thread_(nullptr) {
    thread_ = CreateThread(nullptr, 0, SendOnItsOwn, state_, 0, nullptr);
    // When no thread starts, the thread's hold is released here, so the destructor's LetGo frees
    // the state. Wait then returns false because `thread_` is null.
    if (!thread_) LetGo(state_);
}

PendingSend PendingSend::SetText(HWND window, const std::string& text) {
    return PendingSend(window, WM_SETTEXT, 0, 0, &text);
}

PendingSend PendingSend::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PendingSend(window, message, wParam, lParam, nullptr);
}

PendingSend::PendingSend(PendingSend&& other) noexcept : state_(other.state_), thread_(other.thread_) {
    // The source is left with nulls so that its destructor neither closes the handle nor lets go
    // of the state a second time.
    other.state_ = nullptr;
    other.thread_ = nullptr;
}

PendingSend::~PendingSend() {
    // Closing the handle does not end the thread; a send still running keeps the state alive
    // through its own hold.
    if (thread_) CloseHandle(thread_);
    LetGo(state_);
}

bool PendingSend::Wait(DWORD timeoutMs, LRESULT* result) {
    // On a timeout the state is not touched, since the thread may still write it. After the thread
    // ends, `result` is filled even when unanswered (then 0).
    if (!thread_ || WaitForSingleObject(thread_, timeoutMs) != WAIT_OBJECT_0) return false;
    if (result) *result = state_->result;
    return state_->answered;
}

LRESULT SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    PendingSend send = PendingSend::Send(window, message, wParam, lParam);
    // A genuine answer of 0 and no answer both come back as 0.
    return send.Wait(10000, &result) ? result : 0;
}

// The temporary PendingSend is destroyed after Wait; if the wait ran out, its thread keeps sending
// for up to 60 seconds.
bool TypeInto(HWND edit, const std::string& text) { return PendingSend::SetText(edit, text).Wait(); }

namespace {

// Memory inside the process that owns a window, for messages that carry
// pointers.
class RemoteMemory {
public:
    // Ok() is false when the owning process can't be opened or the allocation fails. Every later
    // Read and Write stays within `size_`.
    RemoteMemory(HWND window, size_t size) : size_(size) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
    ~RemoteMemory() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    bool Ok() const { return address_ != nullptr; }
    char* At(size_t offset) const { return static_cast<char*>(address_) + offset; }
    // For example, with a size of 4, offset 0 and n 4 pass the check, while offset 1 and n 4 are
    // refused.
    bool Write(size_t offset, const void* data, size_t n) const {
        return offset + n <= size_ && WriteProcessMemory(process_, At(offset), data, n, nullptr);
    }
    bool Read(size_t offset, void* data, size_t n) const {
        return offset + n <= size_ && ReadProcessMemory(process_, At(offset), data, n, nullptr);
    }

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    size_t size_;
};

const size_t kTextSize = 260;

// Text of cell (row, column) and, with `image`, its image index.
std::string CellOf(HWND list, int row, int column, int* image) {
    // The block holds the LVITEMA at offset 0 and the text buffer right behind it; the list reads
    // and writes both in its own process.
    RemoteMemory memory(list, sizeof(LVITEMA) + kTextSize);
    if (!memory.Ok()) return std::string();
    LVITEMA item = {};
    item.mask = LVIF_TEXT | (image ? LVIF_IMAGE : 0);
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = memory.At(sizeof(LVITEMA));
    item.cchTextMax = static_cast<int>(kTextSize);
    // If the list does not fill in the image, the read-back gives -100, and that is what `*image`
    // receives.
    item.iImage = -100;
    char zero[kTextSize] = {};
    // Zeroing the text area makes a cell that the list leaves unwritten read as an empty string;
    // the write results are not checked.
    memory.Write(sizeof(LVITEMA), zero, sizeof zero);
    memory.Write(0, &item, sizeof item);
    SendTo(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(memory.At(0)));
    char text[kTextSize] = {};
    memory.Read(sizeof(LVITEMA), text, sizeof text);
    // This forces a terminator in case the list filled all 260 characters.
    text[kTextSize - 1] = 0;
    if (image) {
        LVITEMA back = {};
        memory.Read(0, &back, sizeof back);
        *image = back.iImage;
    }
    return text;
}

}  // namespace

// Each row reads three cells, with three cross-process sends per row. A failed cell read gives an
// empty string rather than a shorter list, and no answer to the count gives no rows.
std::vector<NetworkListRow> ReadNetworkList(HWND list) {
    std::vector<NetworkListRow> rows;
    int count = static_cast<int>(SendTo(list, LVM_GETITEMCOUNT));
    for (int row = 0; row < count; ++row) {
        NetworkListRow r;
        r.name = CellOf(list, row, 0, nullptr);
        r.status = CellOf(list, row, 1, nullptr);
        CellOf(list, row, 2, &r.qualityImage);
        rows.push_back(r);
    }
    return rows;
}

bool SelectListRow(HWND list, int row) {
    RemoteMemory memory(list, sizeof(LVITEMA));
    if (!memory.Ok()) return false;
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // With a row of -1, LVM_SETITEMSTATE applies to every item, so a state of 0 under this mask
    // clears selection and focus on all of them.
    item.state = row >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    memory.Write(0, &item, sizeof item);
    return SendTo(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(memory.At(0))) != 0;
}

std::string ReadIpAddressField(HWND field) {
    RemoteMemory memory(field, sizeof(DWORD));
    DWORD address = 0;
    if (!memory.Ok() || !memory.Write(0, &address, sizeof address)) return std::string();
    SendTo(field, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(memory.At(0)));
    memory.Read(0, &address, sizeof address);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", static_cast<int>(FIRST_IPADDRESS(address)),
                  static_cast<int>(SECOND_IPADDRESS(address)), static_cast<int>(THIRD_IPADDRESS(address)),
                  static_cast<int>(FOURTH_IPADDRESS(address)));
    return text;
}

namespace {

BOOL CALLBACK CollectChild(HWND child, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
    return TRUE;
}

}  // namespace

HWND IpAddressPart(HWND field, int index) {
    std::vector<HWND> parts;
    // EnumChildWindows gives no layout order, so the parts are sorted by the left edge of their
    // screen rectangles, which makes index 0 the leftmost.
    EnumChildWindows(field, CollectChild, reinterpret_cast<LPARAM>(&parts));
    std::sort(parts.begin(), parts.end(), [](HWND a, HWND b) {
        RECT ra, rb;
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.left < rb.left;
    });
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(index)] : nullptr;
}

bool TypeIpAddress(HWND field, const std::string& dotted) {
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t dot = dotted.find('.', start);
        std::string number = dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The walk stops at the first field whose send is not answered in time, and the fields
        // before it stay typed.
        if (!TypeInto(IpAddressPart(field, i), number)) return false;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return true;
}

// A button that does not answer in time reads as unchecked, because SendTo returns 0.
bool Checked(HWND button) { return SendTo(button, BM_GETCHECK) == BST_CHECKED; }
