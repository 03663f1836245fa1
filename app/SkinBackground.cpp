#include "SkinBackground.h"

#include "AppFolder.h"

namespace {
const char kSkinLibrary[] = "PLSkin3.dll";
}

bool SkinBackground::Load(const char* section) {
    if (!object_.Create(kSkinLibrary)) return false;
    std::string folder = BackgroundFolder();
    object_->LoadSkin(folder.c_str(), kBackgroundIni, section);
    return true;
}

void SkinBackground::Change(const char* section) {
    if (!object_) return;
    object_.Reset();
    Load(section);
}

bool SkinBackground::Draw(HDC dc) {
    return object_ && dc && object_->Draw(dc);
}
