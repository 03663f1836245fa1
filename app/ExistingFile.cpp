/*
 * The existing-profiles page shows stored profile names with icons, the details of the profile
 * last read, and a button row for import, export, delete, edit, reorder and link test. The profile
 * store in store_ does the file work and reports back through ShowMessage, AddProfileRow,
 * SelectProfileRow and the list-clearing methods. The transmitter operations report back through
 * the progress view, the export timer and the port text. current_ and currentPath_ hold the
 * profile last read by a click, an edit or a link test; Edit hands them to the edit dialog and
 * rebuilds the list afterwards. What LoadProfileList returns enables or disables the buttons that
 * need a profile.
 */
#include "ExistingFile.h"

#include "ClassicLook.h"
#include "EditProfileDlg.h"
#include "ProfileFormat.h"
#include "TransmitterOperations.h"
#include "ZELDlg.h"
#include "resource.h"

#include <vector>

namespace {

const char kSection[] = "ExistBGSkin";
const UINT_PTR kExportTimer = 1;
const int kButtonWidth = 41;
const int kButtonHeight = 27;
const int kButtonRowY = 4;
const COLORREF kTestBarColor = RGB(90, 90, 90);

// x is the button's left edge on the row at kButtonRowY. needsProfile marks the buttons that
// EnableProfileButtons switches with the list's state.
struct ButtonPlace {
    int id;
    const char* name;  // picture base name and tooltip
    int x;
    bool needsProfile;
};

// An entry's position here is its position in buttons_: SetUpButtons and EnableProfileButtons pair
// the two by index.
const ButtonPlace kButtons[] = {
    {IDC_IMPORT, "Import", 28, false}, {IDC_EXPORT, "Export", 78, true}, {IDC_DELETE, "Delete", 138, true},
    {IDC_EDIT, "Edit", 188, true},     {IDC_UP, "Up", 248, true},         {IDC_DOWN, "Down", 298, true},
    {IDC_TEST, "Test", 358, false},
};

// These indices follow the order in which SetUpLists adds the icons, access point first.
enum ProfileImage { kAccessPointImage = 0, kAdHocImage = 1 };

void AddColumn(HWND list, int index, const char* caption, int width) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(caption);
    column.cx = width;
    column.iSubItem = index;
    ListView_InsertColumn(list, index, &column);
}

void AddIcon(HIMAGELIST images, int resource) {
    HICON icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource), IMAGE_ICON, 32, 32, 0));
    // An icon that fails to load is skipped without a message, and the icon added after it takes
    // its index.
    if (!icon) return;
    ImageList_AddIcon(images, icon);
    DestroyIcon(icon);  // the list keeps its own copy
}

// Neither a click nor a link test's read-back has filled the profile.
bool NothingRead(const Profile& profile) { return profile.createType.empty() && profile.ssid.empty(); }

const int kProfileFieldCount = 17;  // file positions 1 to 17

// Compares the stored fields by file position. A position for which ProfileFieldAt gives no field
// of the first profile is skipped.
bool SameFields(Profile a, Profile b) {
    for (int position = 1; position <= kProfileFieldCount; ++position) {
        const std::string* field = ProfileFieldAt(a, position);
        if (field && *field != *ProfileFieldAt(b, position)) return false;
    }
    return true;
}

// Text of a list row, read into a buffer that grows until the text fits.
std::string RowText(HWND list, int row) {
    // The buffer doubles while the returned length reaches size minus one, because a text that
    // exactly fills the buffer looks the same as a cut one. For a 70-character name: 64 chars
    // copies 63 and returns 63, which is not below 63, so the buffer grows to 128; then 70 is
    // below 127 and the text is returned.
    std::vector<char> buffer(64);
    for (;;) {
        LVITEMA item = {};
        item.iSubItem = 0;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        const LRESULT length = SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        if (length < static_cast<LRESULT>(buffer.size()) - 1) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

// The store gets this page as the one it reports to.
CExistingFile::CExistingFile(CZELDlg& main) : CChildPage(IDD_EXISTING_FILE, main), store_(*this) {}

BOOL CExistingFile::OnInitDialog() {
    skin_.Init(kSection);
    // The columns and image list must exist before LoadProfileList adds rows through
    // AddProfileRow.
    SetUpLists();
    store_.EnsureProfileFolder();
    SetUpButtons();
    // The bar covers the button row from x 95 to 405. It is shown only in the progress view, where
    // the buttons are hidden.
    MoveWindow(Item(IDC_PROGRESS), 95, 2, 310, 30, FALSE);
    // A themed bar keeps the theme's colours; the test view's grey needs
    // the classic one.
    UseClassicLook(Item(IDC_PROGRESS));
    EnableProfileButtons(store_.LoadProfileList());
    return TRUE;
}

void CExistingFile::SetUpLists() {
    HWND profiles = Item(IDC_PROFILE_LIST);
    HWND details = Item(IDC_DETAILS_LIST);
    MoveWindow(profiles, 25, 38, 380, 163, FALSE);
    MoveWindow(details, 25, 205, 380, 160, FALSE);

    ListView_SetExtendedListViewStyle(profiles, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES);
    AddColumn(profiles, 0, "Profile Name", 375);
    // The image list has room for the two icons and does not grow.
    images_.Reset(ImageList_Create(32, 32, ILC_COLOR24 | ILC_MASK, 2, 0));
    AddIcon(images_.Get(), IDI_ACCESS_POINT);  // image 0
    AddIcon(images_.Get(), IDI_ADHOC);         // image 1
    ListView_SetImageList(profiles, images_.Get(), LVSIL_SMALL);

    ListView_SetExtendedListViewStyle(details, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    AddColumn(details, 0, kProfileFieldColumn, kProfileFieldColumnWidth);
    AddColumn(details, 1, kProfileValueColumn, kProfileValueColumnWidth);
}

void CExistingFile::SetUpButtons() {
    toolTip_.Create(Hwnd());
    for (size_t i = 0; i < sizeof kButtons / sizeof kButtons[0]; ++i) {
        const ButtonPlace& place = kButtons[i];
        buttons_[i].SubclassDlgItem(place.id, Hwnd());
        skin_.SkinButton(buttons_[i], place.x, kButtonRowY, kButtonWidth, kButtonHeight,
                         ButtonPictures::FromBase(place.name, true));
        toolTip_.AddToolByName(buttons_[i].Hwnd(), place.name);
    }
    toolTip_.Activate(true);
}

void CExistingFile::EnableProfileButtons(bool any) {
    for (size_t i = 0; i < sizeof kButtons / sizeof kButtons[0]; ++i)
        if (kButtons[i].needsProfile) buttons_[i].EnableButton(any);
}

bool CExistingFile::OnCommand(WORD id, WORD code, HWND control) {
    // Only button clicks are handled here; every other notification goes to the base page.
    if (code != BN_CLICKED) return CChildPage::OnCommand(id, code, control);
    std::string name;
    switch (id) {
    case IDC_IMPORT:
        store_.ImportProfile();
        AfterListChange();
        return true;
    case IDC_EXPORT:
        Export();
        return true;
    case IDC_DELETE:
        // SelectedRow has already warned when nothing is selected, so the click simply ends.
        if (SelectedRow(&name) < 0) return true;
        store_.RemoveProfileEntry(name);
        AfterListChange();
        return true;
    case IDC_EDIT:
        Edit();
        return true;
    case IDC_UP:
    case IDC_DOWN: {
        const int row = SelectedRow(&name);
        if (row < 0) return true;
        store_.MoveProfileEntry(row, id == IDC_UP ? MoveDirection::Up : MoveDirection::Down);
        AfterListChange();
        return true;
    }
    case IDC_TEST: {
        // Kept because RunLinkTest may replace current_ with the profile it reads back from the
        // transmitter.
        const Profile before = current_;
        RunLinkTest(*this);
        // A profile read back that differs from the one clicked comes from no
        // file here: saving it in the edit dialog must not remove the file
        // that was clicked.
        if (!SameFields(before, current_)) currentPath_.clear();
        return true;
    }
    default:
        return CChildPage::OnCommand(id, code, control);
    }
}

// Returns -1 after warning, leaving name untouched; otherwise it returns the selected row and its
// text.
int CExistingFile::SelectedRow(std::string* name) {
    HWND list = Item(IDC_PROFILE_LIST);
    const int row = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    if (row < 0) {
        ShowMessage(kSelectProfileMessage, kWarningCaption);
        return -1;
    }
    *name = RowText(list, row);
    return row;
}

void CExistingFile::Export() {
    std::string name;
    if (SelectedRow(&name) < 0) return;
    ExportProfile(*this, store_.ProfilePath(name));
}

void CExistingFile::Edit() {
    std::string name;
    if (SelectedRow(&name) < 0) return;
    // A row selected without a click (by the keyboard, or after a move)
    // while no profile is current yet: its profile. One read back by a link
    // test is current without a file and stays what Edit opens.
    if (currentPath_.empty() && NothingRead(current_)) LoadCurrent(name);
    CEditProfileDlg dialog(*this, store_.Folder(), currentPath_, current_);
    // Only IDOK refreshes anything; a cancelled dialog leaves the list and details as they were.
    if (dialog.DoModal(Hwnd()) != IDOK) return;
    const std::string pending = store_.PendingName();
    // When the store holds a pending name after the save, that profile becomes current and its
    // details are shown.
    if (!pending.empty()) {
        LoadCurrent(pending);
        ShowDetails();
    }
    // The rebuild puts a profile saved under a new name at the top.
    EnableProfileButtons(store_.LoadProfileList());
}

void CExistingFile::LoadCurrent(const std::string& name) {
    // current_ is reset before reading so that fields the file lacks do not keep the previous
    // profile's values.
    currentPath_ = store_.ProfilePath(name);
    current_ = Profile();
    ReadProfileFile(currentPath_, current_);
}

bool CExistingFile::OnNotify(NMHDR* header, LRESULT* result) {
    (void)result;
    // Only a mouse click loads a profile. A selection changed by the keyboard loads nothing, which
    // is why Edit may load one itself.
    if (header->idFrom == IDC_PROFILE_LIST && header->code == NM_CLICK) OnProfileClick();
    return false;
}

void CExistingFile::OnProfileClick() {
    HWND list = Item(IDC_PROFILE_LIST);
    // Reads the selection mark rather than the clicked point; a click on empty space leaves the
    // mark at -1 or at the previous row.
    const int row = ListView_GetSelectionMark(list);
    if (row < 0) return;
    const std::string name = RowText(list, row);
    if (name.empty()) return;
    LoadCurrent(name);
    ShowDetails();
}

void CExistingFile::ShowDetails() {
    ClearDetailsList();
    HWND details = Item(IDC_DETAILS_LIST);
    int row = 0;
    // InsertItem fills only the first column, so each value is set into column 1 of the row just
    // inserted.
    for (const ProfileRow& line : DisplayProfile(current_)) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<char*>(line.label.c_str());
        ListView_InsertItem(details, &item);
        ListView_SetItemText(details, row, 1, const_cast<char*>(line.value.c_str()));
        ++row;
    }
}

// ---- what the profile store shows

void CExistingFile::ShowMessage(const std::string& text, const std::string& caption) {
    MessageBoxA(Hwnd(), text.c_str(), caption.c_str(), MB_OK);
}

bool CExistingFile::AskYesNo(const std::string& text, const std::string& caption) {
    return MessageBoxA(Hwnd(), text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CExistingFile::ClearProfileList() { ListView_DeleteAllItems(Item(IDC_PROFILE_LIST)); }

void CExistingFile::ClearDetailsList() { ListView_DeleteAllItems(Item(IDC_DETAILS_LIST)); }

void CExistingFile::AddProfileRow(const std::string& name, ProfileIcon icon) {
    HWND list = Item(IDC_PROFILE_LIST);
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    // Inserting at the current count appends the row, so rows appear in the order the store adds
    // them.
    item.iItem = ListView_GetItemCount(list);
    item.pszText = const_cast<char*>(name.c_str());
    item.iImage = icon == ProfileIcon::AdHoc ? kAdHocImage : kAccessPointImage;
    ListView_InsertItem(list, &item);
}

int CExistingFile::ProfileRowCount() { return ListView_GetItemCount(Item(IDC_PROFILE_LIST)); }

void CExistingFile::SelectProfileRow(int row) {
    HWND list = Item(IDC_PROFILE_LIST);
    // Sets both the selected state and the selection mark, because SelectedRow reads the first and
    // OnProfileClick the second.
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list, row);
    ListView_EnsureVisible(list, row, FALSE);
    SetFocus(list);
}

bool CExistingFile::ChooseImportFile(std::string& path) {
    // The filter's parts are separated by "|" in the store and by NULs here.
    std::string filter = kImportFileFilter;
    for (char& c : filter)
        if (c == '|') c = '\0';
    // The buffer must end in two NULs. A filter ending in "|" gets one from that "|", the added
    // NUL supplies one, and c_str adds a terminator after it.
    filter += '\0';
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Hwnd();
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file;
    // nMaxFile counts characters; with a char buffer, sizeof equals MAX_PATH.
    dialog.nMaxFile = sizeof file;
    dialog.lpstrDefExt = kImportDefaultExtension;
    dialog.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameA(&dialog)) return false;
    path = file;
    return true;
}

// ---- what the transmitter operations show

void CExistingFile::ShowPortNumber(const std::string& text) { SetItemText(IDC_PORT_NUMBER, text.c_str()); }

void CExistingFile::ShowButtons(bool show) {
    for (const ButtonPlace& place : kButtons) ShowItem(place.id, show);
}

void CExistingFile::EnterProgressView(int labelX, int labelWidth, COLORREF barColor, const char* text) {
    MoveWindow(Item(IDC_EXPORTING_LABEL), labelX, 8, labelWidth, 20, FALSE);
    ShowButtons(false);
    HWND bar = Item(IDC_PROGRESS);
    // The export passes CLR_DEFAULT, which puts back the default background after a test has set
    // grey.
    SendMessageA(bar, PBM_SETBKCOLOR, 0, barColor);
    SendMessageA(bar, PBM_SETRANGE32, 0, 100);
    // The range is 0 to 100, and starting at 5 shows some fill before the first SetProgress.
    SendMessageA(bar, PBM_SETPOS, 5, 0);
    ShowWindow(bar, SW_SHOW);
    SetItemText(IDC_EXPORTING_LABEL, text);
    ShowItem(IDC_EXPORTING_LABEL, true);
    // The thread is about to wait on the transmitter: show the view now.
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CExistingFile::EnterExportView() { EnterProgressView(20, 70, CLR_DEFAULT, "Exporting.. "); }

void CExistingFile::EnterTestView() { EnterProgressView(25, 65, kTestBarColor, "Testing.. "); }

void CExistingFile::LeaveProgressView() {
    ShowButtons(true);
    ShowItem(IDC_PROGRESS, false);
    ShowItem(IDC_EXPORTING_LABEL, false);
}

void CExistingFile::SetProgress(int percent) {
    HWND bar = Item(IDC_PROGRESS);
    SendMessageA(bar, PBM_SETPOS, percent, 0);
    // Paints the bar at once for the same reason as the redraw in EnterProgressView: the thread is
    // busy with the transmitter between updates.
    UpdateWindow(bar);
}

// SetTimer with the same id on the same window replaces a running timer rather than adding one.
void CExistingFile::StartExportTimer(unsigned intervalMs) { SetTimer(Hwnd(), kExportTimer, intervalMs, nullptr); }

void CExistingFile::StopExportTimer() { KillTimer(Hwnd(), kExportTimer); }

void CExistingFile::OnTimer(UINT_PTR id) {
    // Ticks of any other timer id are ignored here.
    if (id == kExportTimer) ExportTimerTick(*this);
}

// ---- drawing and lifetime

HBRUSH CExistingFile::OnCtlColor(HDC dc, HWND control, UINT message) {
    // Only the progress label gets the skin's transparent brush; every other control gets nullptr.
    if (message == WM_CTLCOLORSTATIC && GetDlgCtrlID(control) == IDC_EXPORTING_LABEL) return skin_.Transparent(dc);
    return nullptr;
}

bool CExistingFile::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
    (void)result;
    // The tooltip sees the mouse over the page too; double clicks excepted.
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_LBUTTONDBLCLK &&
        message != WM_RBUTTONDBLCLK && message != WM_MBUTTONDBLCLK && toolTip_.Hwnd()) {
        MSG relayed = {Hwnd(), message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
        const DWORD position = GetMessagePos();
        // GetMessagePos gives screen coordinates, and the casts to short keep negative values on
        // monitors left of or above the primary one.
        relayed.pt = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
        SendMessageA(toolTip_.Hwnd(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    // Returns false so every mouse message still goes on to its normal handling after being
    // relayed.
    return false;
}

void CExistingFile::OnDestroy() {
    // An export still completing ends here: the transmitter holds the
    // profile already, only the progress display goes with the window.
    KillTimer(Hwnd(), kExportTimer);
    // The flag is cleared together with the timer, so nothing still counts an export as completing
    // once the page is gone.
    transmitter_.exportCompleting = false;
    CChildPage::OnDestroy();
}
