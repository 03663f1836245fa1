/*
 * Load makes the skin object and loads a section, Change rebuilds it with another section, and
 * Draw paints with it.
 */
#include "SkinBackground.h"

#include "AppFolder.h"

namespace {
const char kSkinLibrary[] = "PLSkin3.dll";
}

bool SkinBackground::Load(const char* section) {
    if (!object_.Create(kSkinLibrary)) return false;
    std::string folder = BackgroundFolder();
    // A section that fails to load still returns true; only loadedWhole_ records it.
    loadedWhole_ = object_->LoadSkin(folder.c_str(), kBackgroundIni, section) != FALSE;
    return true;
}

void SkinBackground::Change(const char* section) {
    if (!object_) return;
    object_.Reset();
    Load(section);
}

bool SkinBackground::Draw(HDC dc) {
    if (!object_ || !dc) return false;
    if (!loadedWhole_) {
        RECT area;
        if (GetClipBox(dc, &area) != ERROR) FillRect(dc, &area, GetSysColorBrush(COLOR_3DFACE));
    }
    return object_->Draw(dc) || !loadedWhole_;
}
