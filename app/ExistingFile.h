// The existing-profiles page: the stored profiles in their order, the
// fields of the one clicked, and the seven buttons that work on them
// (Import, Export, Delete, Edit, Up, Down, Test). It is the window the
// profile store and the transmitter operations talk to the user through,
// and it holds what those operations share between clicks: the current
// profile, the transmitter's version and framing, the export's progress.
#pragma once

#include "ChildPage.h"
#include "ProfileStore.h"
#include "ToolTip.h"
#include "TransmitterWindow.h"

#include <commctrl.h>

#include <string>

struct ImageListTraits { static void Free(HIMAGELIST h) { ImageList_Destroy(h); } };
using UniqueImageList = UniqueHandle<HIMAGELIST, ImageListTraits>;

class CExistingFile : public CChildPage, public ProfileStoreUi, public TransmitterWindow {
public:
    explicit CExistingFile(CZELDlg& main);

    // ProfileStoreUi
    void ShowMessage(const std::string& text, const std::string& caption) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    void ClearProfileList() override;
    void ClearDetailsList() override;
    void AddProfileRow(const std::string& name, ProfileIcon icon) override;
    int ProfileRowCount() override;
    void SelectProfileRow(int row) override;
    bool ChooseImportFile(std::string& path) override;

    // TransmitterWindow (ShowMessage above serves both)
    void ShowPortNumber(const std::string& text) override;
    void EnterExportView() override;
    void EnterTestView() override;
    void LeaveProgressView() override;
    void SetProgress(int percent) override;
    void StartExportTimer(unsigned intervalMs) override;
    void StopExportTimer() override;
    Profile& CurrentProfile() override { return current_; }
    TransmitterState& Transmitter() override { return transmitter_; }

    // The name the edit dialog saved under (see ProfileStore::SetPendingName).
    void SetPendingName(const std::string& name, bool renamed) { store_.SetPendingName(name, renamed); }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

private:
    void SetUpLists();
    void SetUpButtons();
    // Enables the buttons that need a profile when the list has one.
    void EnableProfileButtons(bool any);
    void AfterListChange() { EnableProfileButtons(ProfileRowCount() > 0); }
    // Reads <name>.txt into the current profile.
    void LoadCurrent(const std::string& name);
    void ShowDetails();
    void OnProfileClick();
    // The selected row and its text; -1 (after the warning) when none is.
    int SelectedRow(std::string* name);
    void Export();
    void Edit();
    void EnterProgressView(int labelX, int labelWidth, COLORREF barColor, const char* text);
    void ShowButtons(bool show);

    ProfileStore store_;
    Profile current_;
    std::string currentPath_;
    TransmitterState transmitter_;
    CSkinBttn3 buttons_[7];
    CToolTip toolTip_;
    UniqueImageList images_;  // shared with the profile list, which leaves it to us
};
