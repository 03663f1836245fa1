// A window's background painted by the skin library: one skin object,
// loaded with one section of "BgSkin.ini" in the background folder. Without
// "PLSkin3.dll" (or its factory) there is no object and the window keeps the
// system's background.
#pragma once

#include "../skin/PlObjectOwner.h"

#include <string>

class SkinBackground {
public:
    // Loads the library, makes the object and loads `section`.
    bool Load(const char* section);
    // Background swap: only with an object, release it, make a new one and
    // load `section` into it.
    void Change(const char* section);
    // True when the background has been painted: by the skin, over the
    // system's face colour when the section did not load whole (a missing
    // image library or picture would otherwise leave the window unpainted).
    bool Draw(HDC dc);
    void Unload() { object_.Reset(); }
    bool HasSkin() const { return static_cast<bool>(object_); }

private:
    PlObjectOwner<PlSkinObject> object_;
    bool loadedWhole_ = false;
};
