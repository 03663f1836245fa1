/*
 * Implements the fixture that runs ZEL.exe against a prepared profile folder and inspects its
 * existing-profiles page from outside. Cases fill the folder with ThreeProfiles, then Start
 * launches the kit and waits until the page is shown. The lists are read through RemoteListView
 * using the child's process handle. Clicks are posted, so a box that a click raises does not block
 * the test. TearDown kills the process after each case.
 */
#include "ExistingPageTest.h"

#include "ZelWindows.h"
#include "resource.h"

const int kProfileButtons[5] = {IDC_EXPORT, IDC_DELETE, IDC_EDIT, IDC_UP, IDC_DOWN};
const int kAllButtons[7] = {IDC_IMPORT, IDC_EXPORT, IDC_DELETE, IDC_EDIT, IDC_UP, IDC_DOWN, IDC_TEST};

const char kOffice[] = "3;Office;0.0.0.0;;;192.168.1.10;D:/Pictures;K3y;Office;5;3;1;0.0.0.0;0.0.0.0;0;8000;";
const char kBeach[] = "2;Beach;192.168.0.5;;;192.168.0.1;C:/Pictures;;Beach;0;0;2;255.255.255.0;0.0.0.0;0;8000;6;";
const char kLab[] = "4;Lab;10.0.0.7;user;secret;10.0.0.1;/;1234567890;Lab;1;1;0;255.0.0.0;10.0.0.254;1;21;";

// Comma-separated names: {"Office", "Lab"} gives "Office,Lab", and an empty vector gives an empty
// string.
std::string Join(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& name : names) all += (all.empty() ? "" : ",") + name;
    return all;
}

// Runs once before the suite's first case.
void ExistingPageTest::SetUpTestSuite() { PutBackWhatARunLeft(); }

void ExistingPageTest::SetUp() {
    // A failed ASSERT here stops the case before its body runs.
    ASSERT_TRUE(folder_.Ready());
    ASSERT_TRUE(kit_.Staged());
}

void ExistingPageTest::TearDown() { process_.Kill(); }

void ExistingPageTest::ThreeProfiles(const std::vector<std::string>& order) {
    ASSERT_TRUE(folder_.WriteProfile("Office", kOffice));
    ASSERT_TRUE(folder_.WriteProfile("Beach", kBeach));
    ASSERT_TRUE(folder_.WriteProfile("Lab", kLab));
    ASSERT_TRUE(folder_.WriteOrder(order));
}

void ExistingPageTest::Start() {
    ASSERT_TRUE(kit_.Start(process_));
    ASSERT_TRUE(MainWindowShown(process_, &main_));
    // page_ is looked up only after the page is shown, so Control() finds the page's children.
    ASSERT_TRUE(WaitUntil([&] { return ShownPage(main_) == kExisting; }));
    page_ = GetDlgItem(main_, kExisting);
}

Rows ExistingPageTest::Details() const {
    Rows rows;
    for (const RemoteRow& row : RemoteListView(process_.Handle(), Control(IDC_DETAILS_LIST)).Rows(2))
        rows.push_back(row.cells);
    return rows;
}

int ExistingPageTest::SelectedRow() const {
    // Index of the first selected row, or -1 when no row is selected.
    std::vector<RemoteRow> rows = ProfileList().Rows(1);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].selected) return static_cast<int>(i);
    return -1;
}

testing::AssertionResult ExistingPageTest::ClickRow(int row) {
    RECT rect;
    if (!ProfileList().RowRect(row, &rect)) return testing::AssertionFailure() << "no row " << row;
    // The click lands 60 pixels in from the row's left edge, at its vertical middle. The selection
    // then has up to 5000 ms to follow.
    PostClick(Control(IDC_PROFILE_LIST), rect.left + 60, (rect.top + rect.bottom) / 2);
    if (WaitUntil([&] { return SelectedRow() == row; }, 5000)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "row " << row << " not selected by the click";
}

testing::AssertionResult ExistingPageTest::Box(const char* caption, const std::string& expected, int button,
                                               DWORD timeoutMs) {
    std::string text;
    testing::AssertionResult shown = BoxAnswered(process_, caption, button, &text, timeoutMs);
    // A failure to find or answer the box passes through with its own message.
    if (!shown) return shown;
    if (text == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << caption << "\" box said \"" << text << "\", expected \""
                                       << expected << "\"";
}

testing::AssertionResult ExistingPageTest::NormalView() {
    // Polls until all seven buttons are visible and the progress bar and its label are hidden.
    if (WaitUntil([&] {
            for (int id : kAllButtons)
                if (!Visible(id)) return false;
            return !Visible(IDC_PROGRESS) && !Visible(IDC_EXPORTING_LABEL);
        }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the page did not come back to its buttons";
}
