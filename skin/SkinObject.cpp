/*
 * Implements the skin object's operations. Each load entry finds a base folder, reads the skin
 * count and the per-image entries from an INI file, and rebuilds the owned ImageList that Draw
 * later paints. Any failure stores a code in error_ through Fail. GetErrorText turns that code
 * into text, translated through PLSkin.ini in the set folder when that file exists, and then
 * clears it. The list is replaced on each load that gets past the count check, and it is freed by
 * Destroy or the destructor.
 */
#include "SkinObject.h"

#include "SkinPixels.h"

#include <cstdio>
#include <cstring>
#include <new>

SkinObject::~SkinObject() {
    delete list_;
}

// With bit 0 set the whole object is deleted, and the destructor frees the list. Otherwise only
// the list goes: the object stays usable, and Draw returns FALSE until the next load.
void SkinObject::Destroy(unsigned flags) {
    if (flags & 1) {
        delete this;
    } else {
        delete list_;
        list_ = nullptr;
    }
}

BOOL SkinObject::SetSkinFolder(const char* folder) {
    folder_.Assign(folder);
    return TRUE;
}

BOOL SkinObject::LoadAndDraw(const char* iniName, const char* section, HDC dc) {
    // A null folder makes Load use the folder from SetSkinFolder, or else the module's folder.
    if (!Load(nullptr, iniName, section, nullptr)) return FALSE;
    return Draw(dc);
}

BOOL SkinObject::LoadIntoRectAndDraw(const char* iniName, const char* section, const RECT* target,
                                     HDC dc) {
    // A null rectangle is refused before any loading and sets no error code.
    if (!target) return FALSE;
    if (!Load(nullptr, iniName, section, target)) return FALSE;
    return Draw(dc);
}

BOOL SkinObject::LoadSkin(const char* folder, const char* iniName, const char* section) {
    return Load(folder, iniName, section, nullptr) ? TRUE : FALSE;
}

BOOL SkinObject::Draw(HDC dc) {
    // FALSE when no list exists, for example before the first load or after Destroy(0).
    return list_ && list_->Draw(dc) ? TRUE : FALSE;
}

bool SkinObject::Load(const char* folder, const char* iniName, const char* section,
                      const RECT* sharedTarget) {
    char base[MAX_PATH] = {};
    // Folder precedence: a non-empty argument first, then the folder given to SetSkinFolder
    // (refused if it was too long to keep), then the folder of the module returned by Module().
    if (folder && *folder) {
        if (std::strlen(folder) >= sizeof base) return Fail(2);
        std::strcpy(base, folder);
    } else if (folder_.set) {
        if (!folder_.usable) return Fail(2);
        std::strcpy(base, folder_.text);
    } else if (!ModuleFolder(Module(), base, sizeof base)) {
        return Fail(2);
    }

    char iniPath[MAX_PATH];
    if (!iniName || !JoinPath(iniPath, sizeof iniPath, base, iniName)) return Fail(2);
    // The file is opened only to prove it exists, because GetPrivateProfileString returns defaults
    // for a missing file instead of failing.
    HANDLE file = CreateFileA(iniPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Fail(2);
    CloseHandle(file);

    const char* skinSection = section ? section : "SkinInfo";
    const long count = ReadIniInteger(iniPath, skinSection, "SkinNumber");
    // A missing or non-numeric SkinNumber reads as 0. It fails with code 3 and leaves the previous
    // list in place.
    if (count == 0) return Fail(3);

    // The old list is freed before the new one is allocated, so after an allocation failure list_
    // is null and Draw fails.
    delete list_;
    list_ = new (std::nothrow) ImageList(folder_);
    if (!list_) return Fail(6);

    // A negative count leaves the new list empty, with no error code.
    for (long number = 1; number <= count; ++number) {
        char key[32];
        // Keys count from 1: a count of 3 reads Skin1, Skin2 and Skin3, and each value names the
        // section that holds BmpFile and the rectangle.
        std::snprintf(key, sizeof key, "Skin%ld", number);
        char entry[MAX_PATH] = {};
        GetPrivateProfileStringA(skinSection, key, "", entry, sizeof entry, iniPath);
        char file[MAX_PATH] = {};
        GetPrivateProfileStringA(entry, "BmpFile", "", file, sizeof file, iniPath);
        char imagePath[MAX_PATH];
        if (!JoinPath(imagePath, sizeof imagePath, base, file)) return Fail(5);

        RECT target;
        if (sharedTarget) {
            target = *sharedTarget;
        } else {
            const long x = ReadIniInteger(iniPath, entry, "x");
            const long y = ReadIniInteger(iniPath, entry, "y");
            // W and H are a width and a height, so right = x + W and bottom = y + H, held to the
            // 32-bit range. For example, x 10 with W 100 gives left 10 and right 110.
            target = {x, y, SaturatedSum(x, ReadIniInteger(iniPath, entry, "W")),
                      SaturatedSum(y, ReadIniInteger(iniPath, entry, "H"))};
        }
        // A failed Add ends the load with the list's own code and keeps the images added so far in
        // list_.
        if (!list_->Add(imagePath, target)) return Fail(list_->Error());
    }
    return count > 0;
}

BOOL SkinObject::GetErrorText(DWORD* code, char* text, short size) {
    // A text buffer of 30 bytes or fewer sets code 1 and returns FALSE without touching code or
    // text.
    if (text && size <= 30) {
        error_ = 1;
        return FALSE;
    }
    const char* english = SkinErrorText(error_);
    // A code outside 1 to 7 is reported as 0 and leaves the text empty.
    if (code) *code = english ? error_ : 0;
    if (text) {
        text[0] = '\0';
        if (english) {
            lstrcpynA(text, english, size);
            char translationFile[MAX_PATH];
            if (folder_.set && folder_.usable &&
                JoinPath(translationFile, sizeof translationFile, folder_.text, "PLSkin.ini")) {
                HANDLE file = CreateFileA(translationFile, GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                if (file != INVALID_HANDLE_VALUE) {
                    CloseHandle(file);
                    char translated[1024] = {};
                    // The English text is the key in the Language section and also the default, so
                    // a missing translation keeps the English text.
                    GetPrivateProfileStringA("Language", english, english, translated,
                                             sizeof translated, translationFile);
                    lstrcpynA(text, translated, size);
                }
            }
        }
    }
    // Cleared only on success, so a second call reports 0.
    error_ = 0;
    return TRUE;
}
