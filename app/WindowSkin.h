// The skinning steps every window of the application repeats: background
// from the skin library, button pictures, the hollow brush for texts that
// stand on the picture, and the hand cursor.
#pragma once

#include "SkinBackground.h"
#include "SkinBttn3.h"
#include "WinHandles.h"

#include <string>

// Picture names of one skinned button, in the order of its bitmap set.
struct ButtonPictures {
    std::string pressed, hover, normal, disabled;

    // "<base>G" normal and pressed, "<base>F" hover, "<base>D" disabled
    // when the button has one (else "<base>G").
    static ButtonPictures FromBase(const std::string& base, bool hasDisabledPicture);
};

class WindowSkin {
public:
    // Skin object with `section` of "BgSkin.ini" (none when "PLSkin3.dll"
    // can't be had), the hollow brush and the hand cursor.
    void Init(const char* section);
    // Places the button at (x, y) with size (w, h), clipped to a rectangle
    // of that size, and gives it its pictures and, if asked, the hand cursor.
    void SkinButton(CSkinBttn3& button, int x, int y, int w, int h, const ButtonPictures& pictures,
                    bool handCursor = true);
    // Background swap between pages; then the whole window is repainted.
    void ChangeBackground(HWND window, const char* section);
    bool EraseBackground(HDC dc) { return background_.Draw(dc); }
    bool HasSkin() const { return background_.HasSkin(); }
    HBRUSH HollowBrush() const { return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)); }
    HCURSOR HandCursor() const { return handCursor_.Get(); }
    // Releases the skin object and unloads the library.
    void Destroy() { background_.Unload(); }

    // The light text of frame captions and status lines over the pictures.
    static constexpr COLORREF kCaptionColor = RGB(224, 223, 228);

    // Answer to a control-colour request for a text on the picture:
    // transparent background, `textColor` unless CLR_INVALID, hollow brush.
    HBRUSH Transparent(HDC dc, COLORREF textColor = CLR_INVALID) const;

private:
    SkinBackground background_;
    UniqueCursor handCursor_;
    std::string buttonFolder_;
};
