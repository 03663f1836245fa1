/*
 * Shows one page slot of the main window. OnInitDialog takes the slot's look from kLooks, writes
 * the title and a text summary of the wizard's fields, and skins Back and Next when the look has
 * them. Back and Next post navigation messages to the main dialog: first the close of this slot,
 * then the show of the neighbouring slot.
 */
#include "PlaceholderPage.h"

#include "ZELDlg.h"
#include "resource.h"

#include <cstdio>

namespace {

struct PageLook {
    const char* section;
    const char* title;      // null: the network type's name
    const char* nextText;   // null: no Back and Next
    const char* nextPicture;
};

// Indexed by PageSlot, so the order must follow that enum, and slot_ must lie in 0 to
// kPageSlotCount - 1.
const PageLook kLooks[kPageSlotCount] = {
    {"BGSkin", nullptr, "Next", "Next"},            // step 1 (not used: the real page exists)
    {"BGSkin", nullptr, "Next", "Next"},            // step 2
    {"BGSkin", nullptr, "Next", "Next"},            // step 3
    {"BGSkin", nullptr, "Complete", "Complete"},    // step 4
    {"BGSkin", nullptr, "Save", "Save"},            // step 5
    {"ExistBGSkin", "Existing Profiles", nullptr, nullptr},
};

}  // namespace

CPlaceholderPage::CPlaceholderPage(CZELDlg& main, int slot) : CChildPage(IDD_PLACEHOLDER, main), slot_(slot) {}

BOOL CPlaceholderPage::OnInitDialog() {
    const PageLook& look = kLooks[slot_];
    const WizardProfile& w = main_.Wizard();
    // Without a fixed title the network type names the page: 2 gives "Ad-hoc", any other value
    // "Infrastructure".
    SetItemText(IDC_TITLE, look.title ? look.title : (w.networkType == 2 ? "Ad-hoc" : "Infrastructure"));

    char state[512];
    // snprintf cuts the summary at 511 characters rather than overrunning the buffer.
    std::snprintf(state, sizeof state,
                  "Step %d (not built yet)\r\nnetworkType=%d\r\nipAuto=%d\r\nipStepDone=%d\r\n"
                  "securityStepDone=%d\r\nserverStepDone=%d\r\npcJoined=%d\r\nftpServer=%d\r\nanonymous=%d",
                  slot_ + 1, w.networkType, w.ipAuto, w.ipStepDone, w.securityStepDone, w.serverStepDone,
                  w.pcJoined, w.ftpServer, w.anonymous);
    SetItemText(IDC_PLACEHOLDER_STATE, slot_ == kSlotExisting ? "Existing profiles (not built yet)" : state);

    skin_.Init(look.section);
    if (!look.nextText) {
        ShowItem(IDC_BACK, false);
        ShowItem(IDC_NEXT, false);
        // Returns before subclassing, so the hidden buttons of the Existing page are never
        // skinned.
        return TRUE;
    }
    SetItemText(IDC_NEXT, look.nextText);
    back_.SubclassDlgItem(IDC_BACK, Hwnd());
    next_.SubclassDlgItem(IDC_NEXT, Hwnd());
    skin_.SkinButton(back_, 45, 273, 92, 40, ButtonPictures::FromBase("Back", false));
    skin_.SkinButton(next_, 305, 273, 92, 40, ButtonPictures::FromBase(look.nextPicture, false));
    return TRUE;
}

bool CPlaceholderPage::OnCommand(WORD id, WORD code, HWND control) {
    if (code == BN_CLICKED && id == IDC_BACK) {
        Back();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_NEXT) {
        Next();
        return true;
    }
    return CChildPage::OnCommand(id, code, control);
}

void CPlaceholderPage::Back() {
    main_.PostNavigation(CloseMessageOf(slot_), this);
    main_.PostNavigation(ShowMessageOf(slot_ - 1), this);
}

void CPlaceholderPage::Next() {
    WizardProfile& w = main_.Wizard();
    // Each step marks its own done flag before leaving. For step 3 (slot 2) this sets
    // securityStepDone, then posts 302 and 103.
    if (slot_ == kSlotStep2) w.ipStepDone = 1;
    if (slot_ == kSlotStep3) w.securityStepDone = 1;
    if (slot_ == kSlotStep4) w.serverStepDone = 1;
    main_.PostNavigation(CloseMessageOf(slot_), this);
    if (slot_ == kSlotStep5) {
        // Saved: the profile is complete.
        main_.SetCreating(false);
        main_.PostNavigation(kShowExisting, this);
    } else {
        main_.PostNavigation(ShowMessageOf(slot_ + 1), this);
    }
}

HBRUSH CPlaceholderPage::OnCtlColor(HDC dc, HWND control, UINT message) {
    if (message == WM_CTLCOLORSTATIC && GetDlgCtrlID(control) == IDC_TITLE) return skin_.Transparent(dc);
    return nullptr;
}
