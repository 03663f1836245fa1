#include "WindowSkin.h"

#include "AppFolder.h"

ButtonPictures ButtonPictures::FromBase(const std::string& base, bool hasDisabledPicture) {
    return {base + "G", base + "F", base + "G", base + (hasDisabledPicture ? "D" : "G")};
}

void WindowSkin::Init(const char* section) {
    background_.Load(section);
    buttonFolder_ = ButtonFolder();
    // By its bare name, so from the current folder; missing, the buttons
    // keep the standard cursor.
    handCursor_.Reset(LoadCursorFromFileA(kHandCursorFile));
}

void WindowSkin::SkinButton(CSkinBttn3& button, int x, int y, int w, int h, const ButtonPictures& pictures,
                            bool handCursor) {
    if (!button.Hwnd()) return;
    MoveWindow(button.Hwnd(), x, y, w, h, TRUE);
    UniqueRegion region(CreateRectRgn(0, 0, w, h));
    button.LoadSkinButton(pictures.pressed.c_str(), pictures.hover.c_str(), buttonFolder_, region.Get(), w, h,
                          pictures.normal.c_str(), pictures.disabled.c_str());
    if (handCursor && handCursor_) button.SetCursorHandle(handCursor_.Get());
}

void WindowSkin::ChangeBackground(HWND window, const char* section) {
    if (!background_.HasSkin()) return;
    background_.Change(section);
    // Children too: the texts that stand on the picture must be drawn again
    // over the new one.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HBRUSH WindowSkin::Transparent(HDC dc, COLORREF textColor) const {
    SetBkMode(dc, TRANSPARENT);
    if (textColor != CLR_INVALID) SetTextColor(dc, textColor);
    return HollowBrush();
}
