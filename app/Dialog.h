// Dialog windows made from the resource script's templates, modal or as
// child windows. The dialog procedure finds its object (stored at
// WM_INITDIALOG) and forwards to the virtual handlers below; nothing thrown
// by a handler leaves the procedure.
#pragma once

#include <windows.h>

#include <string>

// Sent by a dialog to an owner-drawn control with the parent's
// WM_DRAWITEM parameters, so the control draws itself. TRUE: drawn.
const UINT kReflectedDrawItem = WM_USER + 0x1C00 + WM_DRAWITEM;

class CDialog {
public:
    explicit CDialog(UINT templateId) : templateId_(templateId) {}
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog modally; the value given to EndDialog, or -1 when it
    // could not be created.
    INT_PTR DoModal(HWND owner);
    // Creates the dialog as a window of its own (a child window when the
    // template says so); false when it could not be created.
    bool Create(HWND parent);
    void DestroyWindow();

    HWND Hwnd() const { return hwnd_; }
    HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
    // Text of a control, read into a buffer sized by the control.
    std::string ItemText(int id) const;
    void SetItemText(int id, const char* text) const { SetDlgItemTextA(hwnd_, id, text); }
    void ShowItem(int id, bool show) const { ShowWindow(Item(id), show ? SW_SHOW : SW_HIDE); }

protected:
    void EndDialog(INT_PTR result);

    virtual BOOL OnInitDialog() { return TRUE; }
    // True when handled.
    virtual bool OnCommand(WORD id, WORD code, HWND control);
    virtual bool OnNotify(NMHDR* header, LRESULT* result) { (void)header; (void)result; return false; }
    // A brush for the control's background, or null for the default colours.
    virtual HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) { (void)dc; (void)control; (void)message; return nullptr; }
    // True when the background has been painted.
    virtual bool OnEraseBkgnd(HDC dc) { (void)dc; return false; }
    virtual void OnTimer(UINT_PTR id) { (void)id; }
    // True when handled (the default handling then does not run).
    virtual bool OnSysCommand(WPARAM command, LPARAM position) { (void)command; (void)position; return false; }
    virtual void OnDestroy() {}
    // Every other message. True with *result set when handled.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
        (void)message; (void)wParam; (void)lParam; (void)result;
        return false;
    }
    // Enter and Escape (IDOK, IDCANCEL): end a modal dialog.
    virtual void OnOK();
    virtual void OnCancel();

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId_;
    HWND hwnd_ = nullptr;
    bool modal_ = false;
};
