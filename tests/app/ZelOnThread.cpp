/*
 * Runs the application's main dialog on a second thread of the test's own process and lets the
 * test thread act on it. The constructor starts the thread. Its loop sets up common controls and
 * OLE, creates a message-only runner window and the dialog, signals `ready_` and then pumps
 * messages. Run sends a closure to the runner and blocks until it has run, while Post queues a
 * heap copy that the runner deletes once it has run. Reads and step changes go through Run, typing
 * and clicking through posted messages, and Settle waits for everything posted so far by posting
 * one last closure that sets an event.
 */
#include "ZelOnThread.h"

#include "Navigation.h"
#include "ZelWindows.h"

#include <commctrl.h>
#include <ole2.h>

namespace {

// The closure lives on the sender's stack, so the handler only calls it.
const UINT kRunWork = WM_APP + 1;   // lParam: std::function<void()>*, run and kept
// The closure is on the heap, and from here on the handler owns it.
const UINT kPostWork = WM_APP + 2;  // lParam: std::function<void()>*, run and deleted
const char kRunnerClass[] = "ZelTestRunner";

LRESULT CALLBACK RunnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunWork || message == kPostWork) {
        auto* work = reinterpret_cast<std::function<void()>*>(lParam);
        (*work)();
        // Only the posted kind is deleted, because deleting a sent one would free the sender's
        // stack copy.
        if (message == kPostWork) delete work;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

ZelOnThread::ZelOnThread() {
    ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
    // A thread that did not start, 20 s without the ready event, or a dialog that failed to create
    // all leave `main_` null, which Started() reports.
    if (!thread_ || WaitForSingleObject(ready_, 20000) != WAIT_OBJECT_0 || !main_) {
        main_ = nullptr;
        return;
    }
    // A created window is not enough: it must also show the existing-profiles page within
    // WaitUntil's default 15 s.
    if (!WaitUntil([&] { return ShownPage(main_) == kExisting; })) main_ = nullptr;
}

ZelOnThread::~ZelOnThread() {
    // With `runner_` null no closure can be delivered, so teardown through Run is skipped.
    if (runner_) {
        // Windows are destroyed by the thread that owns them, and PostQuitMessage then ends the
        // loop in Loop.
        Run([this] {
            if (dialog_) {
                dialog_->DestroyWindow();
                delete dialog_;
                dialog_ = nullptr;
            }
            DestroyWindow(runner_);
            PostQuitMessage(0);
        });
    }
    if (thread_) {
        WaitForSingleObject(thread_, 20000);
        CloseHandle(thread_);
    }
    if (ready_) CloseHandle(ready_);
}

DWORD WINAPI ZelOnThread::ThreadMain(void* self) {
    static_cast<ZelOnThread*>(self)->Loop();
    return 0;
}

void ZelOnThread::Loop() {
    // As the application starts: every common control class, and OLE for
    // the folder browser.
    INITCOMMONCONTROLSEX controls = {sizeof controls, 0xFF};
    InitCommonControlsEx(&controls);
    // The result is kept so that OleUninitialize is called only when initialization succeeded.
    HRESULT ole = OleInitialize(nullptr);

    WNDCLASSA runnerClass = {};
    runnerClass.lpfnWndProc = RunnerProc;
    runnerClass.hInstance = GetModuleHandleA(nullptr);
    runnerClass.lpszClassName = kRunnerClass;
    RegisterClassA(&runnerClass);
    // With HWND_MESSAGE as parent the window is never shown, and EnumWindows does not list it.
    runner_ = CreateWindowA(kRunnerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, runnerClass.hInstance, nullptr);
    dialog_ = new CZELDlg;
    // `main_` is written before SetEvent, so the constructor reads it only after its wait returns.
    if (runner_ && dialog_->Create(nullptr)) main_ = dialog_->Hwnd();
    SetEvent(ready_);

    MSG msg;
    // GetMessageA returns -1 on error, so the `> 0` test ends the loop on WM_QUIT and on failure
    // alike.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (SUCCEEDED(ole)) OleUninitialize();
}

void ZelOnThread::Run(const std::function<void()>& work) {
    // SendMessageA returns only after the runner has called the closure, so the address of this
    // local copy stays valid for as long as it is used.
    std::function<void()> copy = work;
    SendMessageA(runner_, kRunWork, 0, reinterpret_cast<LPARAM>(&copy));
}

void ZelOnThread::Post(std::function<void()> work) {
    auto* heap = new std::function<void()>(std::move(work));
    // When the post fails nothing will ever run or delete the closure, so it is freed here.
    if (!PostMessageA(runner_, kPostWork, 0, reinterpret_cast<LPARAM>(heap))) delete heap;
}

WizardProfile ZelOnThread::Fields() {
    WizardProfile copy;
    // Run blocks until the closure has run, so capturing `copy` by reference is sound.
    Run([&] { copy = dialog_->Wizard(); });
    return copy;
}

bool ZelOnThread::Creating() {
    bool creating = false;
    Run([&] { creating = dialog_->Creating(); });
    return creating;
}

testing::AssertionResult ZelOnThread::ShowStep(int page, const WizardProfile& fields, bool creating) {
    // A page already in the slot is replaced by a new one.
    HWND before = GetDlgItem(main_, page);
    Run([&] {
        dialog_->Wizard() = fields;
        dialog_->SetCreating(creating);
        // A close is posted for each slot from kSlotStep1 below kPageSlotCount, then the show for
        // `page`; the runner handles them in that order.
        for (int slot = kSlotStep1; slot < kPageSlotCount; ++slot)
            dialog_->PostNavigation(CloseMessageOf(slot), nullptr);
        dialog_->PostNavigation(static_cast<unsigned>(page), nullptr);
    });
    if (WaitUntil([&] {
            HWND shown = GetDlgItem(main_, page);
            // All three must hold: a window with the page's id, one different from `before`, and
            // it alone visible, since ShownPage gives -1 when two pages are.
            return shown && shown != before && ShownPage(main_) == page;
        }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shown page " << ShownPage(main_) << ", expected a new " << page;
}

void ZelOnThread::Type(int page, int id, const std::string& text) {
    // The handle is looked up on the test thread, and the text is captured by value because the
    // closure runs later.
    HWND control = PageItem(main_, page, id);
    Post([control, text] { SetWindowTextA(control, text.c_str()); });
}

// Posted, not sent, so a click that opens a message box does not block the test thread.
void ZelOnThread::Click(int page, int id) { PostMessageA(PageItem(main_, page, id), BM_CLICK, 0, 0); }

testing::AssertionResult ZelOnThread::BoxAnswered(const char* caption, int button, std::string* text,
                                                  DWORD timeoutMs) {
    const DWORD self = GetCurrentProcessId();
    HWND box = nullptr;
    // The box is searched under this process's id because the dialog runs inside it.
    if (!WaitUntil([&] { return (box = MessageBoxOf(self, caption)) != nullptr; }, timeoutMs))
        return testing::AssertionFailure() << "no \"" << (caption ? caption : "(any caption)") << "\" box within "
                                           << timeoutMs << " ms";
    *text = MessageTextOf(box);
    // A WM_COMMAND carrying the button's id and BN_CLICKED acts as pressing that button.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    WaitUntil([&] { return !IsWindow(box); }, timeoutMs);
    return testing::AssertionSuccess();
}

bool ZelOnThread::Settle(DWORD timeoutMs) {
    // Posted work runs in order, also inside the loop of a message box that
    // earlier work opened.
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    Post([done] { SetEvent(done); });
    // Posted work runs in order, so the event is set only after every earlier post has run.
    bool settled = WaitForSingleObject(done, timeoutMs) == WAIT_OBJECT_0;
    // Left open when the work never ran: it may still set the event.
    if (settled) CloseHandle(done);
    return settled;
}

// Settle comes first, so that a box opened by earlier posted work is already open when the search
// runs.
bool ZelOnThread::NoBox() { return Settle() && MessageBoxOf(GetCurrentProcessId(), nullptr) == nullptr; }
