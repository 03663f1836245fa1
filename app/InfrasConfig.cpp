/*
 * Runs wizard step 2, the transmitter's address settings. In Infrastructure mode the user either
 * picks a scanned network (the automatic view, ipAuto_ 1) or types SSID, address, mask and gateway
 * (the manual view, ipAuto_ 0); Ad-hoc always uses the manual view plus an RF channel.
 * OnInitDialog picks the view and restores a finished step, and the list's columns and icons are
 * built on the first showing. RefreshNetworkList stores the interface GUID that NextAuto scans
 * with. Next validates through NextManual or NextAuto, then sets ipStepDone and posts the move to
 * step 3.
 */
#include "InfrasConfig.h"

#include "AddressProposal.h"
#include "AppTitle.h"
#include "ClassicLook.h"
#include "FieldRules.h"
#include "IpAddressControl.h"
#include "IpAddressText.h"
#include "NetworkListRules.h"
#include "Password.h"
#include "WlanScan.h"
#include "ZELDlg.h"
#include "resource.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

const int kInfrastructure = 3;
// Channels 1 to 11 fill the combo in order, so channel c sits at index c - 1; the default 6 is
// index 5.
const int kChannels = 11;
const int kDefaultChannel = 6;
// This order is the image list's order, so a row's band 0 to 4 picks the matching icon in the
// quality column.
const int kSignalIcons[] = {IDI_SIGNAL_0, IDI_SIGNAL_1, IDI_SIGNAL_2, IDI_SIGNAL_3, IDI_SIGNAL_4};

// Shown and hidden together by ShowManualFields.
const int kManualFields[] = {IDC_SSID_LABEL, IDC_SSID, IDC_IP_ADDRESS_LABEL, IDC_IP_ADDRESS,
                             IDC_SUBNET_MASK_LABEL, IDC_SUBNET_MASK, IDC_GATEWAY_LABEL, IDC_GATEWAY,
                             IDC_TIPS_FRAME, IDC_TIPS_TEXT};
// Texts that stand on the background picture.
const int kTransparentTexts[] = {IDC_IP_AUTO, IDC_IP_MANUAL, IDC_IP_ADDRESS_LABEL, IDC_SUBNET_MASK_LABEL,
                                 IDC_GATEWAY_LABEL, IDC_TITLE, IDC_SSID_LABEL, IDC_TIPS_TEXT,
                                 IDC_RF_CHANNEL_LABEL, IDC_RF_NOTICE};

const char kAdhocTip[] = "Please write down Subnet Mask and Default Gateway setting for PC network configuration.";
const char kSecurityCaption[] = "Security Setting Error";
// The two refusals differ by the blank before the line break.
const char kSecurityWithProfile[] =
    "Your Access Point Security Setting is WPA-PSK/TKIP \n Please change to WEP setting or close it.";
const char kSecurityAtEnd[] =
    "Your Access Point Security Setting is WPA-PSK/TKIP\n Please change to WEP setting or close it.";

// The four numbers of an address field (a blank field reads 0).
void ReadNumbers(HWND field, int numbers[4]) {
    if (!ParseDottedQuad(ReadIpAddress(field), numbers)) numbers[0] = numbers[1] = numbers[2] = numbers[3] = 0;
}

}  // namespace

// ipAuto_ starts from the wizard and then follows the view the page shows; the wizard's own field
// changes only in NextManual and NextAuto.
CInfrasConfig::CInfrasConfig(CZELDlg& main)
    : CChildPage(IDD_INFRAS_CONFIG, main), ipAuto_(main.Wizard().ipAuto), networkType_(main.Wizard().networkType) {}

BOOL CInfrasConfig::OnInitDialog() {
    // The title in "Microsoft Sans Serif" 14 points.
    LOGFONTA font = {};
    {
        WindowDc dc(Hwnd());
        // A negative height asks for a character height. At 96 dots per inch, MulDiv(14, 96, 72)
        // rounds 18.67 to 19, so lfHeight is -19.
        font.lfHeight = -MulDiv(14, GetDeviceCaps(dc.Get(), LOGPIXELSY), 72);
    }
    lstrcpynA(font.lfFaceName, "Microsoft Sans Serif", LF_FACESIZE);
    // The font is kept in a member because the control only uses it and doesn't take it over; it
    // is sent only if creation succeeded.
    titleFont_.Reset(CreateFontIndirectA(&font));
    if (titleFont_) SendMessageA(Item(IDC_TITLE), WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_.Get()), TRUE);
    UseClassicLook(Hwnd(), {IDC_IP_AUTO, IDC_IP_MANUAL, IDC_TIPS_FRAME});

    const WizardProfile& w = main_.Wizard();
    if (networkType_ == kInfrastructure) {
        SetItemText(IDC_TITLE, "Infrastructure");
        if (ipAuto_ == 1) {
            CheckDlgButton(Hwnd(), IDC_IP_AUTO, BST_CHECKED);
            ApplyAutoView();
        } else {
            CheckDlgButton(Hwnd(), IDC_IP_MANUAL, BST_CHECKED);
            ApplyManualView();
        }
    } else {
        SetItemText(IDC_TITLE, "Ad-hoc");
        ApplyManualView();
        // Ad-hoc has no automatic choice, so both radios are hidden.
        ShowItem(IDC_IP_AUTO, false);
        ShowItem(IDC_IP_MANUAL, false);
        for (int id : {IDC_RF_CHANNEL_LABEL, IDC_RF_CHANNEL, IDC_RF_NOTICE}) ShowItem(id, true);
        for (int channel = 1; channel <= kChannels; ++channel)
            SendMessageA(Item(IDC_RF_CHANNEL), CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(std::to_string(channel).c_str()));
        SendMessageA(Item(IDC_RF_CHANNEL), CB_SETCURSEL, kDefaultChannel - 1, 0);
        SetItemText(IDC_TIPS_TEXT, kAdhocTip);
    }

    if (w.ipStepDone) {
        // A name chosen from the scan may be longer than the typing rule
        // allows: what was stored comes back as it is, without a refusal.
        restoring_ = true;
        SetItemText(IDC_SSID, w.ssid.c_str());
        restoring_ = false;
        // The address first: typing it proposes a mask and gateway, which
        // the stored ones then replace.
        WriteIpAddress(Item(IDC_IP_ADDRESS), w.ipAddress);
        WriteIpAddress(Item(IDC_SUBNET_MASK), w.subnetMask);
        WriteIpAddress(Item(IDC_GATEWAY), w.gateway);
        // The stored channel text picks the combo entry: "6" selects index 5. A text that atoi
        // reads as 0 gives -1, which CB_SETCURSEL takes as no selection.
        SendMessageA(Item(IDC_RF_CHANNEL), CB_SETCURSEL, static_cast<WPARAM>(std::atoi(w.rfChannel.c_str()) - 1), 0);
    }

    skin_.Init("BGSkin");
    back_.SubclassDlgItem(IDC_BACK, Hwnd());
    next_.SubclassDlgItem(IDC_NEXT, Hwnd());
    skin_.SkinButton(back_, 45, 273, 92, 40, ButtonPictures::FromBase("Back", false));
    skin_.SkinButton(next_, 305, 273, 92, 40, ButtonPictures::FromBase("Next", false));
    return TRUE;
}

bool CInfrasConfig::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
    (void)lParam;
    (void)result;
    // wParam is nonzero when the window is being shown, and shown_ limits this to the first time.
    // Returning false lets the message go on to default handling.
    if (message == WM_SHOWWINDOW && wParam && !shown_) {
        shown_ = true;
        OnFirstShown();
    }
    return false;
}

void CInfrasConfig::OnFirstShown() {
    HWND list = Item(IDC_NETWORK_LIST);
    struct Column {
        const char* title;
        int width;
    } const columns[] = {{"Network name", 165}, {"Status", 120}, {"Quality", 50}};
    for (int i = 0; i < 3; ++i) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<char*>(columns[i].title);
        column.cx = columns[i].width;
        column.iSubItem = i;
        SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }
    // The list destroys its image list with itself.
    HIMAGELIST images = ImageList_Create(32, 32, ILC_COLOR32 | ILC_MASK, 5, 0);
    for (int icon : kSignalIcons) {
        HICON loaded = static_cast<HICON>(
            LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon), IMAGE_ICON, 32, 32, 0));
        // The icon's image is copied into the list, so the loaded icon is destroyed right after.
        ImageList_AddIcon(images, loaded);
        if (loaded) DestroyIcon(loaded);
    }
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    // Only Infrastructure scans; in Ad-hoc the manual view keeps the list hidden and empty.
    if (networkType_ == kInfrastructure) RefreshNetworkList();
    // LVS_EX_SUBITEMIMAGES lets the quality column show the band icon.
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    PlaceList();
}

void CInfrasConfig::PlaceList() { MoveWindow(Item(IDC_NETWORK_LIST), 40, 55, 360, 210, TRUE); }

void CInfrasConfig::ApplyAutoView() {
    ipAuto_ = 1;
    ShowItem(IDC_NETWORK_LIST, true);
    ShowManualFields(false);
    // ipAuto_ is set before the refresh, which may turn the page back to manual when no adapter is
    // found.
    RefreshNetworkList();
}

void CInfrasConfig::ApplyManualView() {
    ipAuto_ = 0;
    ShowItem(IDC_NETWORK_LIST, false);
    ShowManualFields(true);
    // A step completed before keeps what was stored and restored: a
    // refresh that finds no adapter must not replace it by a new proposal.
    if (!main_.Wizard().ipStepDone) FillManualDefaults();
}

void CInfrasConfig::ShowManualFields(bool show) {
    for (int id : kManualFields) ShowItem(id, show);
}

void CInfrasConfig::FillManualDefaults() {
    // The seed is the current time in seconds. As in the restore, the address goes in before the
    // mask and gateway, so the proposal's own mask and gateway are the last ones written.
    ManualSettings proposal = ProposeManualSettings(static_cast<unsigned>(std::time(nullptr)));
    SetItemText(IDC_SSID, proposal.ssid.c_str());
    WriteIpAddress(Item(IDC_IP_ADDRESS), proposal.address);
    WriteIpAddress(Item(IDC_SUBNET_MASK), proposal.mask);
    WriteIpAddress(Item(IDC_GATEWAY), proposal.gateway);
}

void CInfrasConfig::RefreshNetworkList() {
    interfaceGuid_ = FindWirelessInterface();
    if (interfaceGuid_.empty()) {
        // Manual for good: there is nothing to scan with.
        CheckDlgButton(Hwnd(), IDC_IP_AUTO, BST_UNCHECKED);
        EnableWindow(Item(IDC_IP_AUTO), FALSE);
        CheckDlgButton(Hwnd(), IDC_IP_MANUAL, BST_CHECKED);
        // ApplyManualView doesn't refresh again, so this doesn't loop.
        ApplyManualView();
        return;
    }
    std::vector<ScannedNetwork> networks = ReadNetworks(interfaceGuid_);
    // matchedNames_ lives across refreshes and is not cleared here.
    AppendMatchedNames(networks, networkType_, &matchedNames_);

    HWND list = Item(IDC_NETWORK_LIST);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    int index = 0;
    for (const NetworkRow& row : BuildNetworkRows(matchedNames_, networks)) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = index;
        item.pszText = const_cast<char*>(row.name.c_str());
        item.iImage = I_IMAGENONE;
        // The returned index is where the row went. -1 means the insert failed, and the rest of
        // the rows are dropped.
        index = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        if (index < 0) break;
        // A row with a negative band gets its name only, with no status text and no icon.
        if (row.band >= 0) {
            LVITEMA status = {};
            status.mask = LVIF_TEXT;
            status.iItem = index;
            status.iSubItem = 1;
            status.pszText = const_cast<char*>(row.status.c_str());
            SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&status));
            LVITEMA quality = {};
            quality.mask = LVIF_IMAGE;
            quality.iItem = index;
            quality.iSubItem = 2;
            quality.iImage = row.band;
            SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&quality));
        }
        // The next row goes after the one just inserted.
        ++index;
    }
    // Repaints the whole page, then puts the list back in its fixed place.
    InvalidateRect(Hwnd(), nullptr, TRUE);
    PlaceList();
}

bool CInfrasConfig::OnCommand(WORD id, WORD code, HWND control) {
    // Both radios are set by hand here, so the pair stays exclusive whatever style the buttons
    // have.
    if (code == BN_CLICKED && id == IDC_IP_AUTO) {
        CheckDlgButton(Hwnd(), IDC_IP_AUTO, BST_CHECKED);
        CheckDlgButton(Hwnd(), IDC_IP_MANUAL, BST_UNCHECKED);
        ApplyAutoView();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_IP_MANUAL) {
        CheckDlgButton(Hwnd(), IDC_IP_AUTO, BST_UNCHECKED);
        CheckDlgButton(Hwnd(), IDC_IP_MANUAL, BST_CHECKED);
        ApplyManualView();
        return true;
    }
    if (code == EN_CHANGE && id == IDC_IP_ADDRESS) {
        OnAddressChanged();
        return true;
    }
    if (code == EN_CHANGE && id == IDC_SSID) {
        OnSsidChanged();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_BACK) {
        main_.PostNavigation(kCloseStep2, this);
        main_.PostNavigation(kShowStep1, this);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_NEXT) {
        Next();
        return true;
    }
    return CChildPage::OnCommand(id, code, control);
}

void CInfrasConfig::OnAddressChanged() {
    int address[4], gateway[4];
    ReadNumbers(Item(IDC_IP_ADDRESS), address);
    ReadNumbers(Item(IDC_GATEWAY), gateway);
    // The mask follows the address's first number, and an empty proposal leaves the mask as it is.
    // The gateway proposal is given the address and the last number of the gateway now in the
    // field.
    std::string mask = ProposedMask(address[0]);
    if (!mask.empty()) WriteIpAddress(Item(IDC_SUBNET_MASK), mask);
    WriteIpAddress(Item(IDC_GATEWAY), ProposedGateway(address, gateway[3]));
}

void CInfrasConfig::OnSsidChanged() {
    std::string text = ItemText(IDC_SSID);
    // While restoring, every text passes and is recorded as the last good SSID.
    const char* refusal = restoring_ ? nullptr : CheckSsid(text);
    if (!refusal) {
        lastSsid_ = text;
        return;
    }
    Message(refusal);
    // Sets off this handler once more, with a text that passes.
    SetItemText(IDC_SSID, lastSsid_.c_str());
}

void CInfrasConfig::Message(const char* text, const char* caption) const {
    MessageBoxA(Hwnd(), text, caption ? caption : kAppTitle, MB_OK);
}

void CInfrasConfig::Next() {
    std::string address, securityName;
    // Only the handler for the current view runs; each shows its own message and returns false to
    // stop here.
    if (ipAuto_ == 0 ? !NextManual(&address) : !NextAuto(&address, &securityName)) return;
    // Only the connected case in NextAuto fills address; the other automatic cases leave it empty,
    // which passes this test.
    if (ipAuto_ == 1 && address == "0.0.0.0") {
        // Connected, but the adapter has no address yet.
        Message("Can not connect this network, please check your password!");
        return;
    }
    // The network-address test applies to typed addresses only.
    if (ipAuto_ == 0 && IpAddressEndsInZero(address)) {
        Message(kMsgIpAddressIllegal);
        return;
    }
    if (ipAuto_ == 1 && SecurityNeedsChange(securityName)) {
        Message(kSecurityAtEnd, kSecurityCaption);
        return;
    }
    main_.Wizard().ipStepDone = 1;
    main_.PostNavigation(kCloseStep2, this);
    main_.PostNavigation(kShowStep3, this);
}

bool CInfrasConfig::NextManual(std::string* address) {
    WizardProfile& w = main_.Wizard();
    std::string ssid = ItemText(IDC_SSID);
    if (const char* refusal = CheckSsidPresent(ssid)) {
        Message(refusal);
        return false;
    }
    // The SSID reaches the wizard before the address checks, so a refused Next still keeps it.
    w.ssid = ssid;
    std::string ip = ReadIpAddress(Item(IDC_IP_ADDRESS));
    std::string mask = ReadIpAddress(Item(IDC_SUBNET_MASK));
    std::string gateway = ReadIpAddress(Item(IDC_GATEWAY));
    if (IpAddressMissing(ip) || IpAddressMissing(mask) || IpAddressMissing(gateway)) {
        Message(kMsgKeyTheEnoughInformation);
        return false;
    }
    w.ipAuto = 0;
    w.ipAddress = ip;
    w.subnetMask = mask;
    w.gateway = gateway;
    int channel = static_cast<int>(SendMessageA(Item(IDC_RF_CHANNEL), CB_GETCURSEL, 0, 0));
    // No selection, as in Infrastructure where the combo is empty, gives CB_ERR and the text "0";
    // index 5 gives "6".
    w.rfChannel = std::to_string(channel < 0 ? 0 : channel + 1);
    *address = ip;
    return true;
}

bool CInfrasConfig::NextAuto(std::string* address, std::string* securityName) {
    WizardProfile& w = main_.Wizard();
    HWND list = Item(IDC_NETWORK_LIST);
    // A start of -1 searches from the first row for the first selected one.
    int row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (row < 0) {
        Message("Please select a available network!");
        return false;
    }
    char name[260] = {};
    LVITEMA item = {};
    item.iSubItem = 0;
    item.pszText = name;
    // The size leaves room for the terminator; a longer name is cut to fit.
    item.cchTextMax = sizeof name;
    SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    w.ssid = name;
    // The choice is recorded before the scan below, so it stays in the wizard even when NextAuto
    // refuses later.
    w.ipAuto = 1;

    // A fresh scan, so the state judged is the network's state now rather than at the last
    // refresh.
    std::vector<ScannedNetwork> networks = ReadNetworks(interfaceGuid_);
    ChosenNetwork chosen = FindChosenNetwork(networks, name);
    if (chosen.named) {
        // Security and encryption come from the entry at namedIndex, while the state below is
        // judged from the entry at index.
        w.security = networks[chosen.namedIndex].security;
        w.encryption = networks[chosen.namedIndex].encryption;
    }
    // A network that is not listed is accepted with no security name, and pcJoined is left as it
    // was.
    if (chosen.state == ChosenNetworkState::kNotListed) return true;
    const ScannedNetwork& network = networks[chosen.index];
    *securityName = network.security;
    switch (chosen.state) {
    case ChosenNetworkState::kConnected: {
        // An adapter whose address can't be read counts as one without an
        // address yet: an earlier address must not pass for the PC's.
        std::string ip = "0.0.0.0", mask = "0.0.0.0";
        ReadInterfaceAddress(interfaceGuid_, &ip, &mask);
        w.ipAddress = ip;
        w.subnetMask = mask;
        w.gateway = "0.0.0.0";
        w.pcJoined = 1;
        *address = w.ipAddress;
        return true;
    }
    case ChosenNetworkState::kHasProfile: {
        if (SecurityNeedsChange(network.security)) {
            Message(kSecurityWithProfile, kSecurityCaption);
            return false;
        }
        std::string ip, mask;
        if (!JoinWithStoredProfileDialog(name, &ip, &mask)) return false;
        w.ipAddress = ip;
        w.subnetMask = mask;
        w.gateway = "0.0.0.0";
        w.pcJoined = 1;
        return true;
    }
    default:
        // Any other state accepts the network with pcJoined 0 and leaves the stored address fields
        // untouched.
        w.pcJoined = 0;
        return true;
    }
}

HBRUSH CInfrasConfig::OnCtlColor(HDC dc, HWND control, UINT message) {
    if (message != WM_CTLCOLORSTATIC) return nullptr;
    int id = GetDlgCtrlID(control);
    // The tips frame gets the caption colour, the listed texts are drawn transparent, and anything
    // else gets default drawing.
    if (id == IDC_TIPS_FRAME) return skin_.Transparent(dc, WindowSkin::kCaptionColor);
    for (int text : kTransparentTexts)
        if (id == text) return skin_.Transparent(dc);
    return nullptr;
}

bool CInfrasConfig::JoinWithStoredProfileDialog(const std::string& ssid, std::string* address, std::string* mask) {
    PasswordRequest request;
    // Called only for the has-profile state; the result is JoinThroughKeyDialog's, and only true
    // lets NextAuto go on.
    request.storedProfile = true;
    request.ssid = ssid;
    request.networkType = networkType_;
    return JoinThroughKeyDialog(Hwnd(), request, address, mask);
}
