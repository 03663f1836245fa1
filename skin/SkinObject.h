// The skin object handed out by PLSkin3.dll's CreateClassOnce.
#pragma once

#include "ImageList.h"
#include "PlObject.h"
#include "PlCountedObject.h"
#include "SkinPaths.h"

class SkinObject final : public PlCountedObject<PlSkinObject> {
public:
    explicit SkinObject(HMODULE module) : PlCountedObject(module) {}
    SkinObject(const SkinObject&) = delete;
    SkinObject& operator=(const SkinObject&) = delete;

    void Destroy(unsigned flags) override;

    BOOL SetSkinFolder(const char* folder) override;
    BOOL LoadAndDraw(const char* iniName, const char* section, HDC dc) override;
    BOOL LoadIntoRectAndDraw(const char* iniName, const char* section, const RECT* target,
                             HDC dc) override;
    BOOL GetErrorText(DWORD* code, char* text, short size) override;
    BOOL LoadSkin(const char* folder, const char* iniName, const char* section) override;
    BOOL Draw(HDC dc) override;

private:
    ~SkinObject();

    // Loads every image of `section`; with `sharedTarget` all of them go
    // into that rectangle instead of their own.
    bool Load(const char* folder, const char* iniName, const char* section,
              const RECT* sharedTarget);
    bool Fail(DWORD code) {
        error_ = code;
        return false;
    }

    DWORD error_ = 0;
    SkinFolder folder_;
    ImageList* list_ = nullptr;
};
