/*
 * Binds a dialog window to its CDialog object. DialogProc stores the object pointer in DWLP_USER
 * at WM_INITDIALOG, routes each later message through Dispatch to the virtual handlers, and clears
 * the pointer at WM_NCDESTROY. modal_ decides whether the window is ended with EndDialog or with
 * DestroyWindow. hwnd_ is set only while a window exists, so DoModal and Create each refuse a
 * second window.
 */
#include "Dialog.h"

#include <vector>

// Only a modeless window is destroyed here; a modal one has to be ended by EndDialog.
CDialog::~CDialog() { DestroyWindow(); }

INT_PTR CDialog::DoModal(HWND owner) {
    if (hwnd_) return -1;
    modal_ = true;
    INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), owner,
                                     DialogProc, reinterpret_cast<LPARAM>(this));
    modal_ = false;
    return result;
}

bool CDialog::Create(HWND parent) {
    if (hwnd_) return false;
    modal_ = false;
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), parent,
                              DialogProc, reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CDialog::DestroyWindow() {
    if (hwnd_ && !modal_) ::DestroyWindow(hwnd_);
}

void CDialog::EndDialog(INT_PTR result) {
    if (hwnd_ && modal_) ::EndDialog(hwnd_, result);
}

std::string CDialog::ItemText(int id) const {
    HWND item = Item(id);
    if (!item) return std::string();
    int length = GetWindowTextLengthA(item);
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    int got = GetWindowTextA(item, buffer.data(), length + 1);
    // got may be below length if the text shrank between the two calls; 0 or a failure gives an
    // empty string.
    return std::string(buffer.data(), got > 0 ? static_cast<size_t>(got) : 0);
}

bool CDialog::OnCommand(WORD id, WORD code, HWND control) {
    (void)control;
    if (code != BN_CLICKED) return false;
    if (id == IDOK) { OnOK(); return true; }
    if (id == IDCANCEL) { OnCancel(); return true; }
    return false;
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CDialog* self;
    if (message == WM_INITDIALOG) {
        // hwnd_ is set before Dispatch so that OnInitDialog can already use Hwnd() and Item().
        self = reinterpret_cast<CDialog*>(lParam);
        SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        self->hwnd_ = hwnd;
    } else {
        self = reinterpret_cast<CDialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    }
    if (!self) return FALSE;  // messages before WM_INITDIALOG
    INT_PTR result = FALSE;
    try {
        result = self->Dispatch(message, wParam, lParam);
    } catch (...) {
        result = FALSE;
    }
    // After this the window's messages find no object, and the null hwnd_ lets the object create a
    // window again.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}

INT_PTR CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
    case WM_NOTIFY: {
        LRESULT result = 0;
        // A dialog procedure returns only handled or not handled, so a notification's own result
        // goes in DWLP_MSGRESULT.
        if (!OnNotify(reinterpret_cast<NMHDR*>(lParam), &result)) return FALSE;
        SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSCROLLBAR:
        return reinterpret_cast<INT_PTR>(
            OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message));
    case WM_ERASEBKGND:
        if (!OnEraseBkgnd(reinterpret_cast<HDC>(wParam))) return FALSE;
        SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (item && item->CtlType == ODT_BUTTON && item->hwndItem &&
            SendMessageA(item->hwndItem, kReflectedDrawItem, wParam, lParam)) {
            SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        break;
    }
    case WM_TIMER:
        OnTimer(wParam);
        return TRUE;
    case WM_SYSCOMMAND:
        return OnSysCommand(wParam, lParam) ? TRUE : FALSE;
    // FALSE lets the default handling carry on with the destruction.
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    default:
        break;
    }
    INT_PTR result = FALSE;
    return OnMessage(message, wParam, lParam, &result) ? result : FALSE;
}
