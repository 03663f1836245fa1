// Owners of the Windows handles the application holds: each frees its
// handle once, can be moved but not copied.
#pragma once

#include <windows.h>

#include <utility>

// A handle counts as owned when it differs from Handle(), the null value. Traits::Free runs once
// for each owned handle, on Reset or on destruction.
template <typename Handle, typename Traits>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle h) : h_(h) {}
    ~UniqueHandle() { Reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& o) noexcept : h_(std::exchange(o.h_, Handle())) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        // The source is emptied before this owner frees its old handle, so a moved-from owner
        // never frees anything.
        if (this != &o) Reset(std::exchange(o.h_, Handle()));
        return *this;
    }

    Handle Get() const { return h_; }
    explicit operator bool() const { return h_ != Handle(); }
    // After Release the caller must free the handle, because this owner is left empty.
    Handle Release() { return std::exchange(h_, Handle()); }
    // `h` must not be the handle already held, because it would be freed and then kept.
    void Reset(Handle h = Handle()) {
        if (h_ != Handle()) Traits::Free(h_);
        h_ = h;
    }

private:
    Handle h_ = Handle();
};

// DeleteObject frees any GDI object, so one traits type serves the bitmap, region, brush and font
// aliases.
struct GdiObjectTraits { static void Free(HGDIOBJ h) { DeleteObject(h); } };
struct MemoryDcTraits { static void Free(HDC h) { DeleteDC(h); } };
struct CursorTraits { static void Free(HCURSOR h) { DestroyCursor(h); } };
struct IconTraits { static void Free(HICON h) { DestroyIcon(h); } };
struct LibraryTraits { static void Free(HMODULE h) { FreeLibrary(h); } };
struct ServiceHandleTraits { static void Free(SC_HANDLE h) { CloseServiceHandle(h); } };

using UniqueBitmap = UniqueHandle<HBITMAP, GdiObjectTraits>;
using UniqueRegion = UniqueHandle<HRGN, GdiObjectTraits>;
using UniqueBrush = UniqueHandle<HBRUSH, GdiObjectTraits>;
using UniqueFont = UniqueHandle<HFONT, GdiObjectTraits>;
using UniqueMemoryDc = UniqueHandle<HDC, MemoryDcTraits>;
using UniqueCursor = UniqueHandle<HCURSOR, CursorTraits>;
using UniqueLibrary = UniqueHandle<HMODULE, LibraryTraits>;
using UniqueServiceHandle = UniqueHandle<SC_HANDLE, ServiceHandleTraits>;

// A window's device context from GetDC, given back with ReleaseDC.
class WindowDc {
public:
    // If GetDC fails, Get returns null and the destructor releases nothing.
    explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~WindowDc() { if (dc_) ReleaseDC(hwnd_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// Selects an object into a device context for the owner's lifetime.
class SelectIn {
public:
    // A null dc or object selects nothing, and the destructor then restores nothing.
    SelectIn(HDC dc, HGDIOBJ object) : dc_(dc), old_(dc && object ? SelectObject(dc, object) : nullptr) {}
    // The previous object is put back, so the selected object can be deleted after this owner. To
    // keep that order, declare this owner after the owner of the object.
    ~SelectIn() { if (old_) SelectObject(dc_, old_); }
    SelectIn(const SelectIn&) = delete;
    SelectIn& operator=(const SelectIn&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};
