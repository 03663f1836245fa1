// ZEL.exe started on its existing-profiles page with profile files and
// "sort.ini" placed in the prefix's profile folder, and the page driven
// from outside by its control ids: rows clicked as the mouse clicks them,
// buttons, the lists and the boxes read back.
#pragma once

#include "ChildProcess.h"
#include "ProfileFolder.h"
#include "RemoteListView.h"
#include "ZelKit.h"
#include "resource.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

extern const int kProfileButtons[5];  // Export, Delete, Edit, Up, Down
extern const int kAllButtons[7];

// Three profiles: infrastructure automatic with WPA2 and the kit's server;
// ad hoc on channel 6, open; infrastructure manual with WEP and FTP.
extern const char kOffice[];
extern const char kBeach[];
extern const char kLab[];

using Rows = std::vector<std::vector<std::string>>;

std::string Join(const std::vector<std::string>& names);

class ExistingPageTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Office, Beach and Lab listed in the order given.
    void ThreeProfiles(const std::vector<std::string>& order);
    void Start();

    HWND Control(int id) const { return GetDlgItem(page_, id); }
    void Click(int id) const { PostMessageA(Control(id), BM_CLICK, 0, 0); }
    bool Visible(int id) const { return IsWindowVisible(Control(id)) != FALSE; }
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }

    RemoteListView ProfileList() const { return RemoteListView(process_.Handle(), Control(IDC_PROFILE_LIST)); }
    std::vector<std::string> Listed() const { return ProfileList().Column(0); }
    Rows Details() const;
    int SelectedRow() const;

    // A click on a row of the profile list, as the mouse makes it.
    testing::AssertionResult ClickRow(int row);
    // The box of ZEL.exe with `caption` answered with `button`; its text
    // must be `expected`.
    testing::AssertionResult Box(const char* caption, const std::string& expected, int button = IDOK,
                                 DWORD timeoutMs = 15000);
    // The seven buttons shown, the progress bar and its label hidden.
    testing::AssertionResult NormalView();

    ProfileFolder folder_;
    ZelKit kit_{KitParts{true, true, true}};
    ChildProcess process_;
    HWND main_ = nullptr;
    HWND page_ = nullptr;
};
