// Balloon tooltips for a window's buttons, their texts looked up by name in
// a language table.
#pragma once

#include <windows.h>
#include <commctrl.h>

// Language table: a key is looked up in one section of one settings file;
// with no file and section set, every lookup returns its key.
class CMultiLang {
public:
    void SetSource(const char* file, const char* section);
    // The translation of `key`, or `key` itself when there is none. The
    // result stays valid until the next lookup.
    const char* Lookup(const char* key);

private:
    char file_[1024] = {};
    char section_[1024] = {};
    char result_[1024] = {};
    char spare_[1024] = {};  // not used by the lookup
};

class CToolTip {
public:
    CToolTip() = default;
    ~CToolTip();
    CToolTip(const CToolTip&) = delete;
    CToolTip& operator=(const CToolTip&) = delete;

    bool Create(HWND parent, DWORD style = TTS_BALLOON);
    // Adds a tool for `control` whose text is `name` looked up in the
    // language table; the tooltip watches the control's mouse itself.
    bool AddToolByName(HWND control, const char* name);
    void Activate(bool active);
    HWND Hwnd() const { return hwnd_; }
    CMultiLang& Language() { return language_; }

private:
    HWND hwnd_ = nullptr;
    HWND parent_ = nullptr;
    CMultiLang language_;
};
