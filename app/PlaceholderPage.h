// Stand-in for the pages still to be built (wizard steps 2 to 5 and the
// existing profiles): it carries the page's title, a read-only summary of
// the wizard's fields and the page's Back and Next buttons, and moves
// through the wizard as the real page will, so the frame can be used end
// to end.
#pragma once

#include "ChildPage.h"

class CPlaceholderPage : public CChildPage {
public:
    CPlaceholderPage(CZELDlg& main, int slot);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;

private:
    void Back();
    void Next();

    int slot_;
    CSkinBttn3 back_;
    CSkinBttn3 next_;
};
