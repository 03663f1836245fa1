// The main window: two big buttons on the left ("Existing Profiles",
// "Create a new profile"), five step labels, and one child area on the
// right that shows exactly one page (the existing profiles or one of the
// five wizard steps). It holds the profile the wizard is building.
#pragma once

#include "ChildPage.h"
#include "Navigation.h"
#include "WindowSkin.h"
#include "WizardProfile.h"

#include <memory>

class CZELDlg : public CDialog {
public:
    CZELDlg();
    ~CZELDlg() override;

    WizardProfile& Wizard() { return wizard_; }
    bool Creating() const { return creating_ != 0; }
    void SetCreating(bool creating) { creating_ = creating ? 1 : 0; }
    // Posts a navigation message with `sender` as word parameter.
    void PostNavigation(unsigned message, const void* sender) const;

    // Child-window id of the page in `slot` (its show message number), by
    // which the page can be found among the main window's children.
    static int PageId(int slot) { return static_cast<int>(ShowMessageOf(slot)); }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool OnEraseBkgnd(HDC dc) override;
    bool OnSysCommand(WPARAM command, LPARAM position) override;
    void OnDestroy() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;
    void OnOK() override {}  // Enter does nothing

private:
    void ShowStep(int slot);
    void ShowExisting();
    void ClosePage(int slot);
    void OpenPage(int slot);
    std::unique_ptr<CChildPage> MakePage(int slot);
    void PostAllCloses() const;
    void ShowStepLabels(bool show) const;
    void OnCreateProfile();
    void OnExistingProfiles();
    bool PaintIconic();

    WizardProfile wizard_;
    int creating_ = 0;
    std::unique_ptr<CChildPage> pages_[kPageSlotCount];
    RECT childArea_ = {180, 65, 180 + 430, 65 + 370};
    WindowSkin skin_;
    CSkinBttn3 createButton_;
    CSkinBttn3 existingButton_;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;
};
