/*
 * Runs the main window. Pages change only through posted navigation messages, which OnMessage
 * turns into ShowStep, ShowExisting or ClosePage for a slot. Each slot holds at most one page
 * built by MakePage and placed in childArea_, and opening a slot first destroys what it held. The
 * two big buttons mirror each other: the one for the kind of page shown is disabled. ShowExisting
 * resets the wizard profile and creating_. Step 2 sets creating_, and OnExistingProfiles checks it
 * before leaving.
 */
#include "ZELDlg.h"

#include "AboutDlg.h"
#include "ChooseType.h"
#include "Confirm.h"
#include "ExistingFile.h"
#include "InfraFTP.h"
#include "InfrasConfig.h"
#include "InfrasSecurity.h"
#include "resource.h"

namespace {

const char kExistingSection[] = "ZELBGSkin";
// Indexed by a step message's offset from kShowStep1, from 0 for step 1 to 4 for step 5.
const char* const kStepSections[] = {"Step1BGSkin", "Step2BGSkin", "Step3BGSkin", "Step4BGSkin", "Step5BGSkin"};
const int kStepLabels[] = {IDC_STEP1_LABEL, IDC_STEP2_LABEL, IDC_STEP3_LABEL, IDC_STEP4_LABEL, IDC_STEP5_LABEL};
const COLORREF kVersionColor = RGB(255, 128, 0);
const int kBigButtonWidth = 144;
const int kBigButtonHeight = 46;

}  // namespace

CZELDlg::CZELDlg() : CDialog(IDD_ZEL_DIALOG) {}

CZELDlg::~CZELDlg() {
    // Pages first: they are children of this window.
    for (auto& page : pages_) page.reset();
}

// Posting makes the navigation run after the current handler returns, so a page can ask for its
// own replacement without being destroyed while still running.
void CZELDlg::PostNavigation(unsigned message, const void* sender) const {
    PostMessageA(Hwnd(), message, reinterpret_cast<WPARAM>(sender), 0);
}

BOOL CZELDlg::OnInitDialog() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    icon_ = LoadIconA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME));
    smallIcon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    SendMessageA(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    // If the small icon failed to load, the big icon is used for both.
    SendMessageA(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_ ? smallIcon_ : icon_));

    skin_.Init(kExistingSection);
    existingButton_.SubclassDlgItem(IDC_EXISTING_PROFILES, Hwnd());
    createButton_.SubclassDlgItem(IDC_CREATE_PROFILE, Hwnd());
    skin_.SkinButton(existingButton_, 5, 60, kBigButtonWidth, kBigButtonHeight,
                     ButtonPictures::FromBase("Existing", true));
    skin_.SkinButton(createButton_, 5, 113, kBigButtonWidth, kBigButtonHeight,
                     ButtonPictures::FromBase("Create", true));

    // The final size is set before the centring below, so the centring uses it.
    SetWindowPos(Hwnd(), nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    // Posted, so the existing-profiles page opens only after OnInitDialog has returned.
    PostNavigation(kShowExisting, this);

    RECT window, work;
    GetWindowRect(Hwnd(), &window);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // For a 1280 x 800 work area at (0, 0) and a 640 x 480 window, x = 320 and y = 160. A window
    // larger than the work area gets a negative value, which is clamped to 0 below.
    int x = work.left + ((work.right - work.left) - (window.right - window.left)) / 2;
    int y = work.top + ((work.bottom - work.top) - (window.bottom - window.top)) / 2;
    SetWindowPos(Hwnd(), nullptr, x > 0 ? x : 0, y > 0 ? y : 0, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    return TRUE;
}

bool CZELDlg::OnCommand(WORD id, WORD code, HWND control) {
    if (code == BN_CLICKED && id == IDC_CREATE_PROFILE) {
        OnCreateProfile();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_EXISTING_PROFILES) {
        OnExistingProfiles();
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CZELDlg::PostAllCloses() const {
    PostNavigation(kCloseExisting, this);
    // Posted messages of one thread arrive in order, so these closes are handled before the show
    // message the caller posts next.
    for (int slot = kSlotStep1; slot <= kSlotStep5; ++slot) PostNavigation(CloseMessageOf(slot), this);
}

void CZELDlg::ShowStepLabels(bool show) const {
    for (int id : kStepLabels) ShowItem(id, show);
}

void CZELDlg::OnCreateProfile() {
    // The wizard was reset when the existing profiles were shown, the only
    // page from which this button is enabled.
    PostAllCloses();
    PostNavigation(kShowStep1, this);
    ShowStepLabels(true);
    existingButton_.EnableButton(true);
    createButton_.EnableButton(false);
}

void CZELDlg::OnExistingProfiles() {
    // The question is asked only once step 2 has set creating_. Any answer but Yes leaves pages
    // and buttons as they are.
    if (creating_ &&
        MessageBoxA(Hwnd(), "Do you want to leave without creating profile completely?", "Warning",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    PostAllCloses();
    PostNavigation(kShowExisting, this);
    existingButton_.EnableButton(false);
    createButton_.EnableButton(true);
}

bool CZELDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
    (void)wParam;
    (void)lParam;
    // This relies on the show messages and the close messages each forming an unbroken run.
    // Because the close range ends at kCloseExisting, kCloseExisting - kCloseStep1 must equal
    // kSlotExisting.
    if (message >= kShowStep1 && message <= kShowStep5) {
        ShowStep(static_cast<int>(message - kShowStep1));
    } else if (message == kShowExisting) {
        ShowExisting();
    } else if (message >= kCloseStep1 && message <= kCloseExisting) {
        // The icon is drawn by hand only while the window is minimised; the normal paint path
        // handles every other WM_PAINT.
        ClosePage(static_cast<int>(message - kCloseStep1));
    } else if (message == WM_PAINT && IsIconic(Hwnd())) {
        *result = TRUE;
        return PaintIconic();
    } else if (message == WM_QUERYDRAGICON) {
        *result = reinterpret_cast<INT_PTR>(icon_);
        return true;
    }
    // Navigation messages go on to the default processing as well.
    return false;
}

void CZELDlg::ShowStep(int slot) {
    skin_.ChangeBackground(Hwnd(), kStepSections[slot]);
    // Choosing a network type anew clears the step-done flags, so steps 2 to 4 open with their
    // defaults.
    if (slot == kSlotStep1) wizard_.ClearStepsDone();
    OpenPage(slot);
    if (slot == kSlotStep2) creating_ = 1;
}

void CZELDlg::ShowExisting() {
    ShowStepLabels(false);
    skin_.ChangeBackground(Hwnd(), kExistingSection);
    OpenPage(kSlotExisting);
    existingButton_.EnableButton(false);
    createButton_.EnableButton(true);
    // The profile is reset every time this page opens, which is why OnCreateProfile needs no reset
    // of its own.
    wizard_.Reset();
    creating_ = 0;
}

void CZELDlg::OpenPage(int slot) {
    // A page still in the slot would be left on screen without an owner:
    // it goes first, whichever page it is.
    ClosePage(slot);
    std::unique_ptr<CChildPage> page = MakePage(slot);
    // An unknown slot or a failed Create leaves the slot empty, because pages_ is assigned only at
    // the end.
    if (!page || !page->Create(Hwnd())) return;
    HWND hwnd = page->Hwnd();
    // The page's child id becomes its show message number (PageId), so the page can be found among
    // this window's children.
    SetWindowLongPtrA(hwnd, GWLP_ID, PageId(slot));
    ShowWindow(hwnd, SW_SHOW);
    MoveWindow(hwnd, childArea_.left, childArea_.top, childArea_.right - childArea_.left,
               childArea_.bottom - childArea_.top, TRUE);
    pages_[slot] = std::move(page);
}

void CZELDlg::ClosePage(int slot) {
    if (!pages_[slot]) return;
    // The window is destroyed before the object that owns it is freed.
    pages_[slot]->DestroyWindow();
    pages_[slot].reset();
}

std::unique_ptr<CChildPage> CZELDlg::MakePage(int slot) {
    switch (slot) {
    case kSlotStep1:
        return std::make_unique<CChooseType>(*this);
    case kSlotStep2:
        return std::make_unique<CInfrasConfig>(*this);
    case kSlotStep3:
        return std::make_unique<CInfrasSecurity>(*this);
    case kSlotExisting:
        return std::make_unique<CExistingFile>(*this);
    case kSlotStep4:
        return std::make_unique<CInfraFTP>(*this);
    case kSlotStep5:
        return std::make_unique<CConfirm>(*this);
    default:
        return nullptr;
    }
}

HBRUSH CZELDlg::OnCtlColor(HDC dc, HWND control, UINT message) {
    // Every other colour request gets null, which leaves it to the default handling.
    if (message != WM_CTLCOLORSTATIC) return nullptr;
    int id = GetDlgCtrlID(control);
    if (id == IDC_VERSION_LABEL) return skin_.Transparent(dc, kVersionColor);
    for (int label : kStepLabels)
        if (id == label) return skin_.Transparent(dc);
    return nullptr;
}

bool CZELDlg::OnEraseBkgnd(HDC dc) { return skin_.EraseBackground(dc); }

bool CZELDlg::OnSysCommand(WPARAM command, LPARAM position) {
    (void)position;
    // The system uses the low four bits of the command, so they are masked off. For example,
    // 0x0013 & 0xFFF0 gives 0x0010, which is IDM_ABOUTBOX.
    if ((command & 0xFFF0) != IDM_ABOUTBOX) return false;
    CAboutDlg about;
    about.DoModal(Hwnd());
    return true;
}

bool CZELDlg::PaintIconic() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Hwnd(), &paint);
    SendMessageA(Hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(Hwnd(), &client);
    // The + 1 rounds an odd margin upward. For a client area 37 wide and an icon 32 wide, x = (37
    // - 32 + 1) / 2 = 3.
    int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, icon_);
    EndPaint(Hwnd(), &paint);
    return true;
}

void CZELDlg::OnDestroy() {
    // Pages are freed first, then the skin library is unloaded. Only the small icon is destroyed,
    // because it is the one that came from LoadImageA.
    for (auto& page : pages_) page.reset();
    skin_.Destroy();
    if (smallIcon_) DestroyIcon(smallIcon_);
    smallIcon_ = nullptr;
}
