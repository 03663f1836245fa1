// Binary interface of the objects handed out by a CreateClassOnce export
// (the skin object of PLSkin3.dll and the image object of PLImgRW3.dll).
//
// The objects cross module boundaries, so they are laid out the way the
// platform's usual compiler lays out a class with virtual operations: a
// table pointer first, one slot per operation, member calls in thiscall
// (GCC's default for member functions on 32-bit Windows). Slot 0 is one
// deleting destructor taking a flags argument; it is declared as an
// ordinary operation because a C++ virtual destructor takes two slots
// with GCC.
#pragma once

#include <windows.h>

// Slots 0 to 2, common to every such object.
struct PlObject {
    // Bit 0 of flags set: free the object's memory after tearing it down.
    virtual void Destroy(unsigned flags) = 0;
    virtual BOOL AddRef() = 0;
    // Module handle of the library that made the object once the count
    // reaches zero, otherwise null.
    virtual HMODULE Release() = 0;
};

// The skin object of PLSkin3.dll, slots 3 to 8.
struct PlSkinObject : PlObject {
    virtual BOOL SetSkinFolder(const char* folder) = 0;
    virtual BOOL LoadAndDraw(const char* iniName, const char* section, HDC dc) = 0;
    virtual BOOL LoadIntoRectAndDraw(const char* iniName, const char* section,
                                     const RECT* target, HDC dc) = 0;
    virtual BOOL GetErrorText(DWORD* code, char* text, short size) = 0;
    virtual BOOL LoadSkin(const char* folder, const char* iniName, const char* section) = 0;
    virtual BOOL Draw(HDC dc) = 0;
};

// Info record passed to the image object's open and read calls: 88 bytes,
// the first field its own size. A read whose byte at offset 4 is 2 asks for
// the picture scaled to the width and height already in the descriptor.
struct PlImageInfo {
    DWORD size;
    BYTE mode;
    BYTE reserved[83];
};
static_assert(sizeof(PlImageInfo) == 88, "info record is 88 bytes");

enum { kPlImageInfoScaled = 2 };

// The image object of PLImgRW3.dll, slots 3 to 5. The descriptor is the
// system's BITMAP record: the open call fills bmWidth and bmHeight; the
// caller sets bmWidthBytes and bmBits; the read call fills bmBits with
// 24-bit rows, top row first, at the descriptor's width and height.
struct PlImageObject : PlObject {
    virtual BOOL Open(const char* path, PlImageInfo* info, int one, BITMAP* desc) = 0;
    virtual BOOL Read(PlImageInfo* info, int one, BITMAP* desc, int zero1, int zero2) = 0;
    virtual BOOL Close() = 0;
};

// Both libraries export this name undecorated (stdcall, one argument: the
// library's own module handle).
typedef PlObject* (WINAPI* PlCreateClassOnceFn)(HMODULE self);
