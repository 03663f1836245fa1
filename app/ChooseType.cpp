/*
 * Wizard step 1 page: skins its two Start buttons and, on a click, records the network type in the
 * main window's wizard fields and posts the navigation that closes this step and opens step 2.
 */
#include "ChooseType.h"

#include "ClassicLook.h"
#include "ZELDlg.h"
#include "resource.h"

namespace {
// Network type codes stored in the wizard's fields; the confirmation step tests the same values.
const int kInfrastructure = 3;
const int kAdhoc = 2;
}  // namespace

CChooseType::CChooseType(CZELDlg& main) : CChildPage(IDD_CHOOSE_TYPE, main) {}

BOOL CChooseType::OnInitDialog() {
    skin_.Init("BGSkin");
    UseClassicLook(Hwnd(), {IDC_INFRASTRUCTURE_FRAME, IDC_ADHOC_FRAME});
    infrastructureStart_.SubclassDlgItem(IDC_START_INFRASTRUCTURE, Hwnd());
    adhocStart_.SubclassDlgItem(IDC_START_ADHOC, Hwnd());
    ButtonPictures start = ButtonPictures::FromBase("Start", false);
    // Both buttons share one set of pictures; only their positions differ.
    skin_.SkinButton(infrastructureStart_, 310, 122, 84, 34, start);
    skin_.SkinButton(adhocStart_, 310, 300, 84, 34, start);
    return TRUE;
}

bool CChooseType::OnCommand(WORD id, WORD code, HWND control) {
    if (code == BN_CLICKED && id == IDC_START_INFRASTRUCTURE) {
        Choose(kInfrastructure);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_START_ADHOC) {
        Choose(kAdhoc);
        return true;
    }
    return CChildPage::OnCommand(id, code, control);
}

void CChooseType::Choose(int networkType) {
    // Posted: step 2 is made only after this handler has set the type.
    main_.PostNavigation(kCloseStep1, this);
    main_.PostNavigation(kShowStep2, this);
    main_.Wizard().networkType = networkType;
}

HBRUSH CChooseType::OnCtlColor(HDC dc, HWND control, UINT message) {
    if (message != WM_CTLCOLORSTATIC) return nullptr;
    int id = GetDlgCtrlID(control);
    // The two frames were put in the classic look in OnInitDialog, which is what lets the caption
    // colour given here take effect.
    if (id == IDC_INFRASTRUCTURE_FRAME || id == IDC_ADHOC_FRAME) return skin_.Transparent(dc, WindowSkin::kCaptionColor);
    if (id == IDC_STATIC || id == 0xFFFF) return skin_.Transparent(dc);  // the unnumbered labels
    return nullptr;
}
