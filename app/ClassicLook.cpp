#include "ClassicLook.h"

#include "WinHandles.h"

namespace {

using SetWindowThemeFn = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);

// Looked up once; the library stays loaded for the life of the process, as
// the themed controls need it anyway.
SetWindowThemeFn SetWindowThemeEntry() {
    static UniqueLibrary library(LoadLibraryA("uxtheme.dll"));
    static SetWindowThemeFn entry =
        library ? reinterpret_cast<SetWindowThemeFn>(
                      reinterpret_cast<void*>(GetProcAddress(library.Get(), "SetWindowTheme"))) : nullptr;
    return entry;
}

}  // namespace

bool UseClassicLook(HWND control) {
    SetWindowThemeFn setTheme = SetWindowThemeEntry();
    if (!setTheme || !control) return false;
    // Names that match no theme class: the control draws itself the
    // classic way. (A blank rather than the empty text, which some
    // implementations can't store and so ignore.)
    return SUCCEEDED(setTheme(control, L" ", L" "));
}

void UseClassicLook(HWND dialog, std::initializer_list<int> ids) {
    for (int id : ids) UseClassicLook(GetDlgItem(dialog, id));
}
