// Wizard step 1: the network type, infrastructure (through an access
// point) or ad-hoc (directly with the PC).
#pragma once

#include "ChildPage.h"

class CChooseType : public CChildPage {
public:
    explicit CChooseType(CZELDlg& main);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;

private:
    void Choose(int networkType);

    CSkinBttn3 infrastructureStart_;
    CSkinBttn3 adhocStart_;
};
