// The edit dialog: every field of one stored profile at once, in four
// groups (create type, IP configuration, security, upload method). It
// checks the fields as they are typed and again at Save, asks, and
// rewrites the profile under the name of its SSID, removing the file it was
// opened from only once the new one is written.
#pragma once

#include "Dialog.h"
#include "Profile.h"
#include "WindowSkin.h"

#include <map>
#include <string>

class CExistingFile;

class CEditProfileDlg : public CDialog {
public:
    // `profile` as read from `openedPath` (codes as stored); the dialog
    // works on the texts the existing-profiles window shows for it.
    CEditProfileDlg(CExistingFile& owner, const std::string& folder, const std::string& openedPath,
                    const Profile& profile);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool OnEraseBkgnd(HDC dc) override { return skin_.EraseBackground(dc); }
    void OnDestroy() override { skin_.Destroy(); }
    void OnOK() override {}  // Enter does nothing
    void OnCancel() override;

private:
    void PlaceAndSize();
    void InitCreateType(const std::string& shown);
    void InitSecurity(const std::string& shown);
    void InitEncryption(const std::string& shown);
    void InitKeyType(const std::string& shown);
    void InitServer(const std::string& shown);
    void SkinButtons();

    void SetCreateType(const char* code);
    void SetSecurity(const char* code);
    void ApplyEncryption(const char* code);
    void ApplyKeyType(const char* code);
    void ApplyServer(int ftpFlag);
    void ApplyAnonymous(bool ticked);
    void OnKeyChange();
    void OnConfirmationChange();
    // The rule of the edit `id` on its new text; a broken one is shown and
    // the last accepted text put back.
    void CheckTypedText(int id);
    void OnPortChange();
    void Browse();
    void Save();
    bool WriteTarget(const std::string& target);

    void Check(int id, bool checked) const;
    bool Checked(int id) const;
    void Enable(int id, bool enable) const { EnableWindow(Item(id), enable ? TRUE : FALSE); }
    void Warn(const char* text) const;

    CExistingFile& owner_;
    std::string folder_;
    std::string openedPath_;
    Profile shownFrom_;       // the profile as handed over
    Profile work_;            // codes, as the dialog holds them
    int ftpFlag_ = 0;
    std::string openedSsid_;
    bool modified_ = false;
    bool initialising_ = true;
    bool restoring_ = false;  // a text being put back: not a change to check
    std::map<int, std::string> accepted_;

    WindowSkin skin_;
    CSkinBttn3 cancel_;
    CSkinBttn3 save_;
    CSkinBttn3 browse_;
};
