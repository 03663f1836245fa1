/*
 * Wizard step 5 page: it works only from its own copy of the wizard's fields and fills a
 * two-column list with the rows ConfirmRows builds. It keeps the typed name valid on each change,
 * and on Save it writes the profile to the path the profile store gives. The store reports through
 * BoxUi, which turns its messages into message boxes and ignores its list calls. Leaving, by Save
 * or by Back, posts two navigations to the main window: close this step, then show the next page.
 */
#include "Confirm.h"

#include "AppTitle.h"
#include "ClassicLook.h"
#include "ConfirmProfile.h"
#include "FieldRules.h"
#include "ProfileFiles.h"
#include "ProfileFormat.h"
#include "ZELDlg.h"
#include "resource.h"

#include <commctrl.h>

namespace {

const int kAdhoc = 2;
const int kInfrastructure = 3;
const char kReplaceQuestion[] = "You already have the same file name! Do you want to replace it?";

// Drawn over the background picture.
const int kTransparentIds[] = {IDC_TITLE, IDC_CONFIRM_TIPS_TEXT, IDC_STATIC, 0xFFFF};

}  // namespace

// The store's messages as message boxes of this step. The store asks for no
// list here: adding an entry only rewrites the order file.
class CConfirm::BoxUi : public ProfileStoreUi {
public:
    // Holds the page by reference and reads its Hwnd() at each message, so every box is owned by
    // the page's window.
    explicit BoxUi(const CDialog& owner) : owner_(owner) {}
    void ShowMessage(const std::string& text, const std::string& caption) override {
        MessageBoxA(owner_.Hwnd(), text.c_str(), caption.c_str(), MB_OK);
    }
    bool AskYesNo(const std::string& text, const std::string& caption) override {
        return MessageBoxA(owner_.Hwnd(), text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    void ClearProfileList() override {}
    void ClearDetailsList() override {}
    void AddProfileRow(const std::string&, ProfileIcon) override {}
    int ProfileRowCount() override { return 0; }
    void SelectProfileRow(int) override {}
    bool ChooseImportFile(std::string&) override { return false; }

private:
    const CDialog& owner_;
};

// ui_ is declared before store_, so the BoxUi exists by the time the store is handed a reference
// to it.
CConfirm::CConfirm(CZELDlg& main)
    : CChildPage(IDD_CONFIRM, main), fields_(main.Wizard()), ui_(new BoxUi(*this)), store_(*ui_) {}

CConfirm::~CConfirm() = default;

BOOL CConfirm::OnInitDialog() {
    // Checked first: Save refuses to write when the folder could not be made.
    folderReady_ = store_.EnsureProfileFolder();
    HWND list = Item(IDC_CONFIRM_LIST);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    UseClassicLook(Hwnd(), {IDC_TIPS_FRAME});

    skin_.Init("BGSkin");
    back_.SubclassDlgItem(IDC_BACK, Hwnd());
    save_.SubclassDlgItem(IDC_NEXT, Hwnd());
    skin_.SkinButton(back_, 45, 273, 92, 40, ButtonPictures::FromBase("Back", false));
    skin_.SkinButton(save_, 305, 273, 92, 40, ButtonPictures::FromBase("Save", false));

    if (fields_.networkType == kInfrastructure) SetItemText(IDC_TITLE, "Infrastructure");
    if (fields_.networkType == kAdhoc) SetItemText(IDC_TITLE, "Ad-hoc");
    MoveWindow(list, 50, 55, 340, 210, TRUE);
    // The SSID is proposed as the name when it can be one; otherwise the
    // user types a name (no message before the step is even seen).
    if (!CheckProfileNameTyping(fields_.ssid)) SetItemText(IDC_PROFILE_NAME, fields_.ssid.c_str());
    FillList();
    return TRUE;
}

void CConfirm::FillList() const {
    HWND list = Item(IDC_CONFIRM_LIST);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    // "Value" first, then "Filed" in front of it.
    column.pszText = const_cast<char*>(kProfileValueColumn);
    column.cx = kProfileValueColumnWidth;
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    column.pszText = const_cast<char*>(kProfileFieldColumn);
    column.cx = kProfileFieldColumnWidth;
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));

    // Each row is inserted with its label as the item text, then its value is set as subitem 1 of
    // the same row.
    int row = 0;
    for (const ProfileRow& r : ConfirmRows(fields_)) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<char*>(r.label.c_str());
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 1;
        item.pszText = const_cast<char*>(r.value.c_str());
        SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        ++row;
    }
}

bool CConfirm::OnCommand(WORD id, WORD code, HWND control) {
    if (code == EN_CHANGE && id == IDC_PROFILE_NAME) {
        CheckName();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_NEXT) {
        Save();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_BACK) {
        Back();
        return true;
    }
    return CChildPage::OnCommand(id, code, control);
}

// On a rejected edit, the last accepted name is put back with the caret at its end. Writing the
// text sends EN_CHANGE again, so this runs once more on the restored name. The SSID written in
// OnInitDialog becomes the first accepted name the same way.
void CConfirm::CheckName() {
    const std::string name = ItemText(IDC_PROFILE_NAME);
    const char* message = CheckProfileNameTyping(name);
    if (!message) {
        acceptedName_ = name;
        return;
    }
    MessageBoxA(Hwnd(), message, kAppTitle, MB_OK);
    SetItemText(IDC_PROFILE_NAME, acceptedName_.c_str());
    SendMessageA(Item(IDC_PROFILE_NAME), EM_SETSEL, acceptedName_.size(), acceptedName_.size());
}

// Order: the save-time name rule, the folder, the replace question when a file of that name
// exists, the write, then a list entry for a new file only; any refusal or failure leaves the page
// open.
void CConfirm::Save() {
    const std::string name = ItemText(IDC_PROFILE_NAME);
    if (const char* message = CheckProfileNameAtSave(name)) {
        MessageBoxA(Hwnd(), message, kAppTitle, MB_OK);
        return;
    }
    const std::string path = store_.ProfilePath(name);
    const std::string cannotSave = "Can not save the profile " + path + "!";
    // Without a profile folder the path would point elsewhere: nothing is
    // written then, as when the file can't be written.
    if (!folderReady_) {
        MessageBoxA(Hwnd(), cannotSave.c_str(), kAppTitle, MB_OK);
        return;
    }
    const bool replacing = PathExists(path);
    if (replacing && MessageBoxA(Hwnd(), kReplaceQuestion, kWarningCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!WriteProfileFile(path, ProfileOf(fields_))) {
        MessageBoxA(Hwnd(), cannotSave.c_str(), kAppTitle, MB_OK);
        return;
    }
    // A replaced profile keeps its place in the list.
    if (!replacing) store_.AddProfileEntry(name);
    // The wizard run is over: the page posts its own closing before the list of existing profiles
    // is shown.
    main_.SetCreating(false);
    main_.PostNavigation(kCloseStep5, this);
    main_.PostNavigation(kShowExisting, this);
}

void CConfirm::Back() {
    main_.PostNavigation(kCloseStep5, this);
    main_.PostNavigation(kShowStep4, this);
}

// The tips frame's caption gets the caption colour, the listed labels a transparent background,
// and every other control default colours.
HBRUSH CConfirm::OnCtlColor(HDC dc, HWND control, UINT message) {
    if (message != WM_CTLCOLORSTATIC) return nullptr;
    const int id = GetDlgCtrlID(control);
    if (id == IDC_TIPS_FRAME) return skin_.Transparent(dc, WindowSkin::kCaptionColor);
    for (int transparent : kTransparentIds)
        if (id == transparent) return skin_.Transparent(dc);
    return nullptr;
}
