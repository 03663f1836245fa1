/*
 * Subclasses a dialog button and draws it from pictures named in "BttnSkin.ini". LoadSkinButton
 * builds a mask and up to four pictures at the button's size and makes the button owner-drawn.
 * Handle routes mouse messages through mouse_ to track hover and press, and DrawItem paints the
 * current look through the mask when the parent reflects the draw request. The kSelfProperty
 * window property links window to object, so SubclassDlgItem must run before skinning; Unsubclass,
 * on WM_NCDESTROY or destruction, undoes it.
 */
#include "SkinBttn3.h"

#include "Dialog.h"
#include "DibRows.h"
#include "../skin/PlObjectOwner.h"

#include <windowsx.h>

#include <vector>

namespace {

const char kSelfProperty[] = "ZelSkinBttn3";
const char kButtonSection[] = "BttnSkins";
const char kButtonIni[] = "BttnSkin.ini";
const char kImageLibrary[] = "PLImgRW3.dll";
const DWORD kOrPaint = 0xEE0086;  // SRCPAINT

// Image file name of a picture name, or "" when "BttnSkin.ini" has none.
std::string PictureFile(const std::string& ini, const char* name) {
    char value[260] = {};
    // A null or empty name gives an empty file without reading the ini; a key missing from the
    // section gives the empty default.
    if (!name || !*name) return std::string();
    GetPrivateProfileStringA(kButtonSection, name, "", value, sizeof value, ini.c_str());
    return value;
}

}  // namespace

CSkinBttn3::~CSkinBttn3() { Unsubclass(); }

bool CSkinBttn3::SubclassDlgItem(int id, HWND parent) {
    HWND button = GetDlgItem(parent, id);
    // Fails when there is no such item or this object already wraps a window.
    if (!button || hwnd_) return false;
    hwnd_ = button;
    // The property is set before the procedure is swapped, so the first message reaching
    // WindowProc already finds this object.
    SetPropA(button, kSelfProperty, this);
    systemProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CSkinBttn3::WindowProc)));
    return true;
}

void CSkinBttn3::Unsubclass() {
    if (!hwnd_) return;
    // When the window is already gone, only the handle is dropped.
    if (IsWindow(hwnd_)) {
        SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc_));
        RemovePropA(hwnd_, kSelfProperty);
    }
    hwnd_ = nullptr;
}

void CSkinBttn3::SetCheckState(int state) {
    checkState_ = state;
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void CSkinBttn3::EnableButton(bool enable) {
    // The look is recorded even before subclassing; a later successful LoadSkinButton resets it to
    // enabled.
    enabledLook_ = enable;
    if (!hwnd_) return;
    InvalidateRect(hwnd_, nullptr, FALSE);
    EnableWindow(hwnd_, enable ? TRUE : FALSE);
}

void CSkinBttn3::LoadSkinButton(const char* pressedName, const char* hoverName, const std::string& folder,
                                HRGN region, int width, int height, const char* normalName,
                                const char* disabledName) {
    if (!hwnd_ || folder.empty() || width <= 0 || height <= 0) return;
    WindowDc buttonDc(hwnd_);
    UniqueMemoryDc memoryDc(CreateCompatibleDC(buttonDc.Get()));
    if (!buttonDc.Get() || !memoryDc) return;
    HGDIOBJ originalBitmap = GetCurrentObject(memoryDc.Get(), OBJ_BITMAP);
    mask_.Reset(CreateCompatibleBitmap(buttonDc.Get(), width, height));

    if (region) {
        region_.Reset(CreateRectRgn(0, 0, width, height));
        // region_ keeps a private copy; the caller's region stays the caller's.
        CombineRgn(region_.Get(), region, nullptr, RGN_COPY);
        hasRegion_ = true;
        // The system takes over the region it is given: hand it a copy.
        HRGN windowRegion = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(windowRegion, region_.Get(), nullptr, RGN_COPY);
        // If SetWindowRgn fails the system has not taken the copy, so it is deleted here.
        if (!SetWindowRgn(hwnd_, windowRegion, TRUE)) DeleteObject(windowRegion);
    }

    std::string ini = folder + "\\" + kButtonIni;
    // The mask is made only when the normal picture is named. It is black where the picture shows
    // and white outside the region, so DrawItem's AND keeps the screen there. Without a region the
    // mask is black everywhere.
    if (!PictureFile(ini, normalName).empty() && mask_) {
        SelectObject(memoryDc.Get(), mask_.Get());
        RECT all = {0, 0, width, height};
        if (hasRegion_) {
            FillRect(memoryDc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            FillRgn(memoryDc.Get(), region_.Get(), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        } else {
            FillRect(memoryDc.Get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
    }

    PlObjectOwner<PlImageObject> image;
    if (image.Create(kImageLibrary)) {
        normal_ = MakePicture(image.Get(), folder, ini.c_str(), normalName, buttonDc.Get(), memoryDc.Get(), width, height);
        pressed_ = MakePicture(image.Get(), folder, ini.c_str(), pressedName, buttonDc.Get(), memoryDc.Get(), width, height);
        hover_ = MakePicture(image.Get(), folder, ini.c_str(), hoverName, buttonDc.Get(), memoryDc.Get(), width, height);
        disabled_ = MakePicture(image.Get(), folder, ini.c_str(), disabledName, buttonDc.Get(), memoryDc.Get(), width, height);
        // The button turns owner-drawn only when the normal picture exists; otherwise it keeps its
        // system look and skinned_ stays false.
        if (normal_) {
            skinned_ = true;
            enabledLook_ = true;
            LONG_PTR style = GetWindowLongPtrA(hwnd_, GWL_STYLE);
            SetWindowLongPtrA(hwnd_, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_OWNERDRAW);
            InvalidateRect(hwnd_, nullptr, TRUE);
        }
    }
    // MakePicture leaves the last picture selected in the memory DC; selecting the original bitmap
    // frees it before the DC is destroyed.
    SelectObject(memoryDc.Get(), originalBitmap);
}

UniqueBitmap CSkinBttn3::MakePicture(PlImageObject* image, const std::string& folder, const char* ini,
                                     const char* name, HDC buttonDc, HDC memoryDc, int width, int height) {
    std::string file = PictureFile(ini, name);
    if (file.empty()) return UniqueBitmap();
    std::string path = folder + "\\" + file;

    PlImageInfo openInfo = {};
    openInfo.size = sizeof openInfo;
    BITMAP desc = {};
    if (!image->Open(path.c_str(), &openInfo, 1, &desc)) return UniqueBitmap();

    // Ask for the picture at the button's size.
    desc.bmType = 0;
    desc.bmWidth = width;
    desc.bmHeight = height;
    desc.bmPlanes = 1;
    desc.bmBitsPixel = 24;
    desc.bmWidthBytes = ImageRowBytes(width);
    std::vector<uint8_t> rows(static_cast<size_t>(desc.bmWidthBytes) * static_cast<size_t>(height), 0);
    desc.bmBits = rows.data();
    PlImageInfo readInfo = {};
    readInfo.size = sizeof readInfo;
    readInfo.mode = kPlImageInfoScaled;
    BOOL read = image->Read(&readInfo, 1, &desc, 0, 0);
    // The image is closed whether or not the read succeeded.
    image->Close();
    if (!read) return UniqueBitmap();

    // The positive biHeight below describes a bottom-up DIB, so the rows read are reordered first;
    // an empty result means failure.
    std::vector<uint8_t> dib = TopDownToDib(rows.data(), rows.size(), width, height);
    if (dib.empty()) return UniqueBitmap();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;

    UniqueBitmap picture(CreateCompatibleBitmap(buttonDc, width, height));
    if (!picture) return picture;
    SelectObject(memoryDc, picture.Get());
    // With a region, the picture is ANDed onto a fill that is white inside and black outside.
    // Everything outside becomes black and adds nothing when DrawItem ORs it on.
    if (hasRegion_) {
        // Picture inside the region, black outside it.
        RECT all = {0, 0, width, height};
        FillRect(memoryDc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        FillRgn(memoryDc, region_.Get(), static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        StretchDIBits(memoryDc, 0, 0, width, height, 0, 0, width, height, dib.data(), &info,
                      DIB_RGB_COLORS, SRCAND);
    } else {
        StretchDIBits(memoryDc, 0, 0, width, height, 0, 0, width, height, dib.data(), &info,
                      DIB_RGB_COLORS, SRCCOPY);
    }
    return picture;
}

void CSkinBttn3::DrawItem(const DRAWITEMSTRUCT& item) {
    if (!skinned_) return;
    HDC dc = item.hDC;
    const RECT& rc = item.rcItem;
    int saved = SaveDC(dc);
    // A look whose picture could not be made shows the normal picture.
    HBITMAP picture = normal_.Get();
    // Priority is disabled, then pressed, then hover; a look without its picture keeps the normal
    // one.
    if (!enabledLook_) {
        if (disabled_) picture = disabled_.Get();
    } else if (mouse_.PressedLook()) {
        if (pressed_) picture = pressed_.Get();
    } else if (mouse_.Hover()) {
        if (hover_) picture = hover_.Get();
    }
    UniqueMemoryDc memoryDc(CreateCompatibleDC(dc));
    if (memoryDc) {
        SetStretchBltMode(dc, HALFTONE);
        int width = rc.right - rc.left, height = rc.bottom - rc.top;
        HGDIOBJ original = SelectObject(memoryDc.Get(), mask_.Get());
        // AND with the mask, then OR with the picture: the screen survives where the mask is
        // white, and the picture replaces it where the mask is black.
        BitBlt(dc, rc.left, rc.top, width, height, memoryDc.Get(), 0, 0, SRCAND);
        SelectObject(memoryDc.Get(), picture);
        BitBlt(dc, rc.left, rc.top, width, height, memoryDc.Get(), 0, 0, kOrPaint);
        SelectObject(memoryDc.Get(), original);
    }
    RestoreDC(dc, saved);
    // If no memory DC could be made, the button is filled red after the DC is restored.
    if (!memoryDc) {
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &rc, red);
        DeleteObject(red);
    }
}

bool CSkinBttn3::Inside(LPARAM lParam) const {
    RECT client;
    GetClientRect(hwnd_, &client);
    // GET_X_LPARAM keeps the sign, so with the mouse captured, a point left of or above the button
    // reads as outside.
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, pt) != FALSE;
}

void CSkinBttn3::Apply(const ButtonMouseActions& actions) {
    if (actions.capture) SetCapture(hwnd_);
    if (actions.releaseCapture && GetCapture() == hwnd_) ReleaseCapture();
    if (actions.dropFocus) SetFocus(nullptr);
    if (actions.repaint) InvalidateRect(hwnd_, nullptr, FALSE);
}

void CSkinBttn3::ShowCursor() const {
    if (!cursor_) return;
    // cursor_ is either a cursor handle or a resource number of the executable, as cursorIsHandle_
    // says.
    if (cursorIsHandle_)
        ::SetCursor(cursor_);
    else
        ::SetCursor(LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(reinterpret_cast<UINT_PTR>(cursor_))));
}

LRESULT CSkinBttn3::Standard(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(systemProc_, hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK CSkinBttn3::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<CSkinBttn3*>(GetPropA(hwnd, kSelfProperty));
    // A message reaching the procedure with no object attached goes to the default procedure.
    if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
    try {
        return self->Handle(message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT CSkinBttn3::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        Apply(mouse_.MouseMove(Inside(lParam)));
        ShowCursor();
        return Standard(message, wParam, lParam);
    case WM_LBUTTONDOWN:
        // Only a sent message can reach a disabled button; it is no press.
        if (!IsWindowEnabled(hwnd_)) return 0;
        Apply(mouse_.LeftDown());
        return Standard(message, wParam, lParam);
    case WM_LBUTTONUP: {
        ButtonMouseActions actions = mouse_.LeftUp(Inside(lParam));
        Apply(actions);
        // Without a click, the standard procedure never sees the button-up.
        if (!actions.click) return 0;
        // The parent's handler may end this window; keep what is needed after it.
        HWND hwnd = hwnd_;
        WNDPROC systemProc = systemProc_;
        SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(hwnd));
        // If the parent destroyed or re-subclassed the button, nothing more is touched.
        if (!IsWindow(hwnd) || GetPropA(hwnd, kSelfProperty) != this) return 0;
        SetFocus(hwnd);
        return CallWindowProcA(systemProc, hwnd, message, wParam, lParam);
    }
    case WM_KILLFOCUS:
        Apply(mouse_.KillFocus());
        return Standard(message, wParam, lParam);
    case WM_ERASEBKGND:
        // A skinned button paints its whole face in DrawItem, so erasing is skipped.
        if (skinned_) return TRUE;
        return Standard(message, wParam, lParam);
    case kReflectedDrawItem:
        // FALSE tells the sender that nothing was drawn.
        if (!skinned_) return FALSE;
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_NCDESTROY: {
        HWND hwnd = hwnd_;
        WNDPROC systemProc = systemProc_;
        // Unsubclass clears hwnd_ and restores the old procedure, so both are copied first and the
        // last message goes to the saved procedure.
        Unsubclass();
        return CallWindowProcA(systemProc, hwnd, message, wParam, lParam);
    }
    default:
        return Standard(message, wParam, lParam);
    }
}
