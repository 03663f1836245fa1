// Wizard step 5: shows the profile steps 1 to 4 built, lets the user name
// it, and on Save writes the profile file and puts it at the top of the
// profile list.
#pragma once

#include "ChildPage.h"
#include "ProfileStore.h"
#include "WizardProfile.h"

#include <memory>
#include <string>

class CConfirm : public CChildPage {
public:
    // Copies the wizard's fields: the step works from the copy alone.
    explicit CConfirm(CZELDlg& main);
    ~CConfirm() override;

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;

private:
    void FillList() const;
    void CheckName();
    void Save();
    void Back();

    class BoxUi;

    const WizardProfile fields_;
    std::unique_ptr<BoxUi> ui_;
    ProfileStore store_;
    bool folderReady_ = false;
    std::string acceptedName_;
    CSkinBttn3 back_;
    CSkinBttn3 save_;
};
