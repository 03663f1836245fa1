// A page shown in the main window's child area: a borderless child dialog
// that the main window creates on the heap each time the page is shown
// and destroys when it is left. Enter and Escape do nothing here (Escape
// reaches the main window, which ends). Every page paints its background
// from the skin library and lets it go when it is destroyed.
#pragma once

#include "Dialog.h"
#include "WindowSkin.h"

class CZELDlg;

class CChildPage : public CDialog {
public:
    CChildPage(UINT templateId, CZELDlg& main) : CDialog(templateId), main_(main) {}

protected:
    void OnOK() override {}
    void OnCancel() override {}
    bool OnEraseBkgnd(HDC dc) override { return skin_.EraseBackground(dc); }
    void OnDestroy() override { skin_.Destroy(); }

    CZELDlg& main_;
    WindowSkin skin_;
};
