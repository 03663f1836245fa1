// Wizard step 1: the network type, infrastructure (through an access
// point) or ad-hoc (directly with the PC).
#pragma once

#include "ChildPage.h"
#include "WindowSkin.h"

class CChooseType : public CChildPage {
public:
    explicit CChooseType(CZELDlg& main);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool OnEraseBkgnd(HDC dc) override { return skin_.EraseBackground(dc); }
    void OnDestroy() override { skin_.Destroy(); }

private:
    void Choose(int networkType);

    WindowSkin skin_;
    CSkinBttn3 infrastructureStart_;
    CSkinBttn3 adhocStart_;
};
