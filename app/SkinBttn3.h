// A push button drawn from pictures: an ordinary system button until
// LoadSkinButton has made its normal picture, then owner-drawn in one of
// four looks (normal, hover, pressed, disabled), clipped to its window
// region, with its own mouse handling (a press that ends outside the
// button sends nothing).
#pragma once

#include "ButtonMouse.h"
#include "WinHandles.h"

#include <string>

class CSkinBttn3 {
public:
    CSkinBttn3() = default;
    virtual ~CSkinBttn3();
    CSkinBttn3(const CSkinBttn3&) = delete;
    CSkinBttn3& operator=(const CSkinBttn3&) = delete;

    // Takes over the dialog's control `id`; false when there is none.
    bool SubclassDlgItem(int id, HWND parent);
    HWND Hwnd() const { return hwnd_; }

    virtual void DrawItem(const DRAWITEMSTRUCT& item);
    virtual void SetCheckState(int state);
    virtual int GetCheckState() const { return checkState_; }

    // Makes the pictures from "BttnSkin.ini" in `folder` through
    // "PLImgRW3.dll". `region` (may be null; not taken over) becomes the
    // button's window region. Nothing happens without a folder and a size.
    void LoadSkinButton(const char* pressedName, const char* hoverName, const std::string& folder,
                        HRGN region, int width, int height, const char* normalName,
                        const char* disabledName);

    // A loaded cursor shown while the pointer is over the button (not owned).
    void SetCursorHandle(HCURSOR cursor) {
        cursor_ = cursor;
        cursorIsHandle_ = true;
    }
    // Disabled look and disabled window, or enabled look and window.
    void EnableButton(bool enable);

    bool Skinned() const { return skinned_; }
    bool EnabledLook() const { return enabledLook_; }
    bool HasRegion() const { return hasRegion_; }
    const ButtonMouse& Mouse() const { return mouse_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Standard(UINT message, WPARAM wParam, LPARAM lParam);
    void Apply(const ButtonMouseActions& actions);
    void ShowCursor() const;
    bool Inside(LPARAM lParam) const;
    UniqueBitmap MakePicture(struct PlImageObject* image, const std::string& folder, const char* ini,
                             const char* name, HDC buttonDc, HDC memoryDc, int width, int height);
    void Unsubclass();

    UniqueBitmap mask_;
    UniqueBitmap normal_;
    UniqueBitmap hover_;
    UniqueBitmap pressed_;
    UniqueBitmap disabled_;
    bool skinned_ = false;
    HCURSOR cursor_ = nullptr;
    ButtonMouse mouse_;            // button-down, pressed look and hover flags
    bool enabledLook_ = false;
    bool hasRegion_ = false;
    int checkState_ = 0;
    UniqueRegion region_;
    bool cursorIsHandle_ = false;

    HWND hwnd_ = nullptr;
    WNDPROC systemProc_ = nullptr;
};
