/*
 * Looks up tooltip texts in one section of a settings file and attaches them to controls through a
 * common-controls tooltip window. Create must succeed before AddToolByName adds anything, and each
 * tool's text comes from CMultiLang::Lookup, whose result buffer is reused by the next lookup.
 */
#include "ToolTip.h"

#include <commctrl.h>

namespace {

void CopyText(char* target, size_t size, const char* text) {
    // lstrcpynA copies at most size - 1 characters and always ends the copy with a terminator, so
    // a long name is cut off. A null text is stored as empty, and an empty file or section makes
    // Lookup return keys unchanged.
    lstrcpynA(target, text ? text : "", static_cast<int>(size));
}

}  // namespace

void CMultiLang::SetSource(const char* file, const char* section) {
    CopyText(file_, sizeof file_, file);
    CopyText(section_, sizeof section_, section);
}

const char* CMultiLang::Lookup(const char* key) {
    if (!key) return "";
    result_[0] = '\0';
    if (file_[0] && section_[0])
        GetPrivateProfileStringA(section_, key, key, result_, sizeof result_, file_);
    // An entry that exists but is empty also falls back to the key, so the caller never gets an
    // empty text for a non-empty key.
    return result_[0] ? result_ : key;
}

CToolTip::~CToolTip() {
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool CToolTip::Create(HWND parent, DWORD style) {
    // A second Create is refused so that the first tooltip window is kept and is still destroyed
    // by the destructor.
    if (hwnd_) return false;
    hwnd_ = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    parent_ = parent;
    return hwnd_ != nullptr;
}

bool CToolTip::AddToolByName(HWND control, const char* name) {
    if (!hwnd_ || !control) return false;
    const char* text = language_.Lookup(name);
    TOOLINFOA tool = {};
    // The size every common-controls version takes.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    // With TTF_IDISHWND the tool is named by the control's handle in uId and by the parent in
    // hwnd.
    tool.hwnd = parent_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<char*>(text);
    return SendMessageA(hwnd_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

void CToolTip::Activate(bool active) {
    if (hwnd_) SendMessageA(hwnd_, TTM_ACTIVATE, active ? TRUE : FALSE, 0);
}
