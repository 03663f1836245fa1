// The profile store: order file upkeep, the list it fills and the messages it
// shows, with a scripted user standing in for the window.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "ProfileFiles.h"
#include "ProfileFormat.h"
#include "ProfileStore.h"
#include "TestFolder.h"

namespace {

// Records everything the store asks of the window, one line per event.
class ScriptedUi : public ProfileStoreUi {
public:
    // Every call the store makes on the window, as one string each and in call order. The tests
    // compare all of it or a filtered part.
    std::vector<std::string> events;
    std::deque<bool> answers;     // for AskYesNo; No when empty
    std::deque<std::string> chosen;  // for ChooseImportFile; cancel when empty
    // The count the store reads through ProfileRowCount. Tests set it directly to act as if a list
    // were shown without building one.
    int rows = 0;

    void ShowMessage(const std::string& text, const std::string& caption) override {
        events.push_back("message[" + caption + "] " + text);
    }
    bool AskYesNo(const std::string& text, const std::string& caption) override {
        events.push_back("ask[" + caption + "] " + text);
        // Each question uses up one scripted answer. With none left the answer is No, so an
        // unscripted question can never confirm a delete.
        bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        return yes;
    }
    void ClearProfileList() override {
        events.push_back("clear profiles");
        // Clearing resets the count, matching what a real list would report after being emptied.
        rows = 0;
    }
    void ClearDetailsList() override { events.push_back("clear details"); }
    void AddProfileRow(const std::string& name, ProfileIcon icon) override {
        events.push_back("row " + name + (icon == ProfileIcon::AdHoc ? " (ad-hoc)" : ""));
        ++rows;
    }
    int ProfileRowCount() override { return rows; }
    void SelectProfileRow(int row) override { events.push_back("select " + std::to_string(row)); }
    // With nothing scripted it returns false, which stands for a cancelled dialog. A scripted ""
    // is still returned as a chosen path.
    bool ChooseImportFile(std::string& path) override {
        if (chosen.empty()) return false;
        path = chosen.front();
        chosen.pop_front();
        return true;
    }

    // Only the messages and questions, in order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind("message", 0) == 0 || e.rfind("ask", 0) == 0) out.push_back(e);
        return out;
    }
    // The rows of the last list build.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            // Restarting at each "clear profiles" means only the rows of the last build are
            // returned. The "row " prefix is cut, leaving the name and any " (ad-hoc)" marker.
            if (e == "clear profiles") out.clear();
            if (e.rfind("row ", 0) == 0) out.push_back(e.substr(4));
        }
        return out;
    }
};

using Lines = std::vector<std::string>;

// Order-file text with a "\n" after every entry, the last one included, which is the form the
// store writes. An empty list gives "".
std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Both constants are complete profiles that pass the quick check. kAdHoc has create type "2" and
// channel "6", so it lists with the ad-hoc icon.
const char* const kAccessPoint = "3;Net;0.0.0.0;;;192.168.1.10;D:/P;K;Net;5;3;1;0.0.0.0;0.0.0.0;0;8000;";
const char* const kAdHoc = "2;Cam;0.0.0.0;;;192.168.1.10;D:/P;K;Cam;5;3;1;0.0.0.0;0.0.0.0;0;8000;6;";
// Its two-character first field makes the quick check return NotProfile.
const char* const kNotAProfile = "12;Net;";

// A store on a fresh application-data folder, with a scripted user.
class StoreOnDisk {
public:
    TestFolder appData;
    ScriptedUi ui;
    // The callback hands the store the application-data folder and returns true to say it was
    // found. The store builds its own folder below it.
    ProfileStore store{ui, [this](std::string& folder) {
                           folder = appData.Path();
                           return true;
                       }};

    // ADD_FAILURE marks the test failed but lets the constructor finish, so later expectations
    // still run and report.
    StoreOnDisk() {
        if (appData.Path().empty() || !store.EnsureProfileFolder() || !PathExists(store.Folder()))
            ADD_FAILURE() << "no profile folder";
    }
    // Joins a name onto the profile folder, where the profiles and "sort.ini" live.
    std::string In(const std::string& name) const { return JoinPath(store.Folder(), name); }
    // Every file gets kAccessPoint unless another content is given.
    void Profiles(const Lines& names, const char* content = kAccessPoint) {
        for (const std::string& n : names) EXPECT_TRUE(WriteText(In(n), content)) << n;
    }
    void Order(const Lines& entries) { EXPECT_TRUE(WriteText(In("sort.ini"), Joined(entries))); }
    std::string OrderText() const { return ReadText(In("sort.ini")); }
    // The message the store shows when it can't open the order file, naming its full path and with
    // an empty caption.
    std::string OpenIniFail() const { return "message[] Open INI File " + In("sort.ini") + " fail!"; }
};

// Each TEST_F gets its own folder, window and store. Tests that need more fresh stores build extra
// StoreOnDisk objects.
class StoreTest : public ::testing::Test, protected StoreOnDisk {};

TEST_F(StoreTest, FolderIsBuiltBelowApplicationData) {
    const std::string sep(1, kPathSeparator);
    // Three folder levels below application data, joined with the platform separator. ProfilePath
    // then adds ".txt" to a bare name.
    EXPECT_EQ(store.Folder(), appData.Path() + sep + "Pelu" + sep + "ZEL" + sep + "Profile");
    EXPECT_EQ(store.ProfilePath("Office"), In("Office.txt"));
    // Calling it again when every level exists must still succeed.
    EXPECT_TRUE(store.EnsureProfileFolder());  // existing levels are fine
}

// Without "sort.ini" the store lists the folder through ListFolderFiles and keeps names ending
// exactly in lower-case "txt". It writes them as a new order file in directory order, so "D.TXT",
// "E.txtx" and "notes.ini" are left out.
TEST_F(StoreTest, WithoutOrderFileListsTheFolderInDirectoryOrder) {
    Profiles({"A.txt", "B.txt", "C.txt", "D.TXT", "E.txtx"});
    Profiles({"Cam.txt"}, kAdHoc);
    ASSERT_TRUE(WriteText(In("notes.ini"), "x"));
    Lines expected;
    // The expected list comes from the same listing call, so the test doesn't depend on how the
    // platform orders directory entries.
    for (const std::string& n : ListFolderFiles(store.Folder(), "txt"))
        if (n.size() >= 3 && n.compare(n.size() - 3, 3, "txt") == 0) expected.push_back(n);
    ASSERT_EQ(expected.size(), 4u);

    EXPECT_TRUE(store.LoadProfileList());
    EXPECT_EQ(OrderText(), Joined(expected));
    Lines rows;
    // Row names lose their ".txt", and only the ad-hoc file carries the marker.
    for (const std::string& e : expected) rows.push_back(e.substr(0, e.size() - 4) + (e == "Cam.txt" ? " (ad-hoc)" : ""));
    EXPECT_EQ(ui.Rows(), rows);
    EXPECT_TRUE(ui.Messages().empty());
}

// With no profiles, LoadProfileList returns false before clearing either list and writes no order
// file.
TEST_F(StoreTest, EmptyFolderLeavesTheListsAlone) {
    EXPECT_FALSE(store.LoadProfileList());
    EXPECT_TRUE(ui.events.empty());
    EXPECT_FALSE(PathExists(In("sort.ini")));
}

// The rows follow "sort.ini". An entry whose file is gone is dropped from it, and a file not named
// in it is neither listed nor added. A NotProfile entry is reported and kept but not listed, and
// an empty file is kept silently. Entries are trimmed and blank lines removed. The build returns
// true only when it added a row.
TEST_F(StoreTest, ListBuildCases) {
    struct {
        const char* what;
        Lines files;        // profile files present (access point unless noted below)
        Lines adHoc;        // ad-hoc profile files present
        Lines broken;       // files that fail the quick check
        Lines empty;        // empty files
        Lines order;        // order file before
        Lines orderAfter;   // order file after the build
        Lines rows;
        Lines messages;
    } cases[] = {
        {"order file decides the order", {"A.txt", "B.txt", "C.txt"}, {}, {}, {}, {"C.txt", "A.txt", "B.txt"},
         {"C.txt", "A.txt", "B.txt"}, {"C", "A", "B"}, {}},
        {"deleted outside disappears", {"A.txt", "C.txt"}, {}, {}, {}, {"A.txt", "B.txt", "C.txt"},
         {"A.txt", "C.txt"}, {"A", "C"}, {}},
        {"added outside is not listed", {"A.txt", "New.txt"}, {}, {}, {}, {"A.txt"}, {"A.txt"}, {"A"}, {}},
        {"failing entry reported and kept", {"A.txt"}, {}, {"Bad.txt"}, {}, {"Bad.txt", "A.txt"},
         {"Bad.txt", "A.txt"}, {"A"}, {"message[] Bad.txt is not a correct ZEL profile"}},
        {"empty file skipped silently", {"A.txt"}, {}, {}, {"Empty.txt"}, {"Empty.txt", "A.txt"},
         {"Empty.txt", "A.txt"}, {"A"}, {}},
        {"ad-hoc icon", {"A.txt"}, {"Cam.txt"}, {}, {}, {"Cam.txt", "A.txt"}, {"Cam.txt", "A.txt"},
         {"Cam (ad-hoc)", "A"}, {}},
        {"names with blanks survive", {"My Net.txt", "A.txt"}, {}, {}, {}, {"  My Net.txt ", "", "A.txt"},
         {"My Net.txt", "A.txt"}, {"My Net", "A"}, {}},
        {"only unusable entries", {}, {}, {"Bad.txt"}, {}, {"Bad.txt", "Gone.txt"}, {"Bad.txt"}, {},
         {"message[] Bad.txt is not a correct ZEL profile"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreOnDisk d;
        ProfileStore& s = d.store;
        ScriptedUi& caseUi = d.ui;
        d.Profiles(c.files);
        d.Profiles(c.adHoc, kAdHoc);
        d.Profiles(c.broken, kNotAProfile);
        d.Profiles(c.empty, "");
        // Writes "sort.ini" even for an empty list, so every case starts with an order file
        // present.
        d.Order(c.order);

        EXPECT_EQ(s.LoadProfileList(), !c.rows.empty());
        EXPECT_EQ(d.OrderText(), Joined(c.orderAfter));
        EXPECT_EQ(caseUi.Rows(), c.rows);
        EXPECT_EQ(caseUi.Messages(), c.messages);
        // "sort1.ini" is the scratch file for the new order and must not remain after a build.
        EXPECT_FALSE(PathExists(d.In("sort1.ini")));
    }
}

// Entries with "../", "..\\", a ":" suffix, or ".." alone are removed from the order file without
// a message. The valid profile one level up is neither listed nor deleted.
TEST_F(StoreTest, EntriesNamingFilesOutsideTheFolderAreDropped) {
    // A valid profile one level up, reachable only through a path in the order file.
    const std::string outside = JoinPath(JoinPath(appData.Path(), "Pelu"), "ZEL");
    ASSERT_TRUE(WriteText(JoinPath(outside, "Outside.txt"), kAccessPoint));
    Profiles({"A.txt"});
    Order({"../Outside.txt", "..\\Outside.txt", "A.txt", "A.txt:hidden", ".."});
    EXPECT_TRUE(store.LoadProfileList());
    EXPECT_EQ(ui.Rows(), Lines{"A"});
    EXPECT_EQ(ui.Messages(), Lines{});
    EXPECT_EQ(OrderText(), Joined({"A.txt"}));
    EXPECT_TRUE(PathExists(JoinPath(outside, "Outside.txt")));
}

TEST_F(StoreTest, BuildEmptiesBothListsFirst) {
    Profiles({"A.txt"});
    Order({"A.txt"});
    store.LoadProfileList();
    // The exact sequence: both lists are emptied before the first row is added.
    EXPECT_EQ(ui.events, (Lines{"clear profiles", "clear details", "row A"}));
}

// A failing entry is kept in the order file, so the same report appears again on every build.
TEST_F(StoreTest, FailingEntryIsReportedOnEveryBuild) {
    Profiles({"A.txt"});
    Profiles({"Bad.txt"}, kNotAProfile);
    Order({"A.txt", "Bad.txt"});
    store.LoadProfileList();
    store.LoadProfileList();
    const std::string report = "message[] Bad.txt is not a correct ZEL profile";
    EXPECT_EQ(ui.Messages(), (Lines{report, report}));
    EXPECT_EQ(OrderText(), Joined({"A.txt", "Bad.txt"}));
}

// SetPendingName with renamed true makes the next build put "<name>.txt" first. Any other entry of
// that name is removed, and entries whose files are gone are dropped as usual. With renamed false
// the order stays, and either way the build clears the flag.
TEST_F(StoreTest, PendingName) {
    struct {
        const char* what;
        Lines files;
        Lines order;
        const char* pending;
        bool renamed;
        Lines orderAfter;
    } cases[] = {
        {"renamed profile goes to the top", {"A.txt", "B.txt", "New.txt"}, {"A.txt", "B.txt"}, "New", true,
         {"New.txt", "A.txt", "B.txt"}},
        {"its old entry is dropped with the old file", {"A.txt", "New.txt"}, {"A.txt", "Old.txt"}, "New", true,
         {"New.txt", "A.txt"}},
        {"existing entry of the new name moves", {"A.txt", "B.txt", "C.txt"}, {"A.txt", "B.txt", "C.txt"}, "C", true,
         {"C.txt", "A.txt", "B.txt"}},
        {"same name keeps its place", {"A.txt", "B.txt", "C.txt"}, {"A.txt", "B.txt", "C.txt"}, "C", false,
         {"A.txt", "B.txt", "C.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreOnDisk d;
        ProfileStore& s = d.store;
        d.Profiles(c.files);
        d.Order(c.order);
        s.SetPendingName(c.pending, c.renamed);
        s.LoadProfileList();
        EXPECT_EQ(d.OrderText(), Joined(c.orderAfter));
        EXPECT_FALSE(s.PendingFlag());
        // The flag is used once: the next build keeps the order.
        Lines rest(c.orderAfter.begin() + 1, c.orderAfter.end());
        rest.push_back(c.orderAfter.front());
        d.Order(rest);
        s.LoadProfileList();
        EXPECT_EQ(d.OrderText(), Joined(rest));
    }
}

// MoveProfileEntry works by list row. Row -1 means nothing is selected and gives a warning. Moving
// past either end gives a message and no selection change. A successful move ends by selecting the
// profile's new row.
TEST_F(StoreTest, MoveCases) {
    struct {
        const char* what;
        Lines broken;
        Lines order;
        int row;
        MoveDirection direction;
        Lines orderAfter;
        Lines messages;
        const char* selected;  // nullptr: no selection change
    } cases[] = {
        {"up", {}, {"A.txt", "B.txt", "C.txt"}, 2, MoveDirection::Up, {"A.txt", "C.txt", "B.txt"}, {}, "select 1"},
        {"down", {}, {"A.txt", "B.txt", "C.txt"}, 0, MoveDirection::Down, {"B.txt", "A.txt", "C.txt"}, {},
         "select 1"},
        {"top row up", {}, {"A.txt", "B.txt"}, 0, MoveDirection::Up, {"A.txt", "B.txt"}, {"message[] At the top!"},
         nullptr},
        {"last row down", {}, {"A.txt", "B.txt"}, 1, MoveDirection::Down, {"A.txt", "B.txt"},
         {"message[] At the bottom!"}, nullptr},
        {"nothing selected", {}, {"A.txt", "B.txt"}, -1, MoveDirection::Up, {"A.txt", "B.txt"},
         {"message[Warning] Please select a profile!"}, nullptr},
        // Rows skip unlisted lines: the move swaps the two profiles the user sees
        // and keeps every other line.
        {"up past an unlisted line", {"Bad.txt"}, {"Bad.txt", "A.txt", "B.txt"}, 1, MoveDirection::Up,
         {"Bad.txt", "B.txt", "A.txt"}, {}, "select 0"},
        {"up across an unlisted line", {"Bad.txt"}, {"A.txt", "Bad.txt", "B.txt"}, 1, MoveDirection::Up,
         {"B.txt", "Bad.txt", "A.txt"}, {}, "select 0"},
        {"down across an unlisted line", {"Bad.txt"}, {"A.txt", "Bad.txt", "B.txt", "C.txt"}, 0,
         MoveDirection::Down, {"B.txt", "Bad.txt", "A.txt", "C.txt"}, {}, "select 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreOnDisk d;
        ProfileStore& s = d.store;
        ScriptedUi& caseUi = d.ui;
        // Every entry gets a file, with broken ones written as kNotAProfile so they stay in
        // "sort.ini" but out of the list.
        for (const std::string& n : c.order) {
            bool bad = false;
            for (const std::string& b : c.broken) bad = bad || b == n;
            ASSERT_TRUE(WriteText(d.In(n), bad ? kNotAProfile : kAccessPoint));
        }
        d.Order(c.order);
        s.LoadProfileList();
        // Drops the build's events so only the move is checked. Reports about the broken entry are
        // filtered out below, since they don't belong to the move itself.
        caseUi.events.clear();

        s.MoveProfileEntry(c.row, c.direction);
        EXPECT_EQ(d.OrderText(), Joined(c.orderAfter));
        Lines messages;
        for (const std::string& m : caseUi.Messages())
            if (m.find("is not a correct") == std::string::npos) messages.push_back(m);
        EXPECT_EQ(messages, c.messages);
        if (c.selected) {
            ASSERT_FALSE(caseUi.events.empty());
            EXPECT_EQ(caseUi.events.back(), c.selected);
        } else {
            // No event of any kind may begin with "select".
            for (const std::string& e : caseUi.events) EXPECT_EQ(e.rfind("select", 0), std::string::npos);
        }
    }
}

// Without "sort.ini" a move reports the full order-file path and creates no file. rows = 3 makes
// row 1 valid without building a list.
TEST_F(StoreTest, MoveWithoutOrderFileReportsItsPath) {
    ui.rows = 3;
    store.MoveProfileEntry(1, MoveDirection::Up);
    EXPECT_EQ(ui.Messages(), Lines{OpenIniFail()});
    EXPECT_FALSE(PathExists(In("sort.ini")));
}

// AddProfileEntry puts "<name>.txt" first and removes any other entry of that name. "B" therefore
// moves to the top and the rest keep their relative order.
TEST_F(StoreTest, AddPutsTheNewProfileOnTop) {
    Profiles({"A.txt", "B.txt", "New.txt"});
    Order({"A.txt", "B.txt"});
    store.AddProfileEntry("New");
    EXPECT_EQ(OrderText(), Joined({"New.txt", "A.txt", "B.txt"}));
    // A stale entry of the same name is not listed twice.
    store.AddProfileEntry("B");
    EXPECT_EQ(OrderText(), Joined({"B.txt", "New.txt", "A.txt"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// Without an order file, Add writes one with the new name first and the folder's other profiles
// after it. The second part uses a fresh store with one more profile to show those are kept.
TEST_F(StoreTest, AddWithoutOrderFileKeepsTheOtherProfiles) {
    Profiles({"New.txt"});
    store.AddProfileEntry("New");
    EXPECT_EQ(OrderText(), Joined({"New.txt"}));

    StoreOnDisk d;
    ProfileStore& s = d.store;
    d.Profiles({"A.txt", "New.txt"});
    s.AddProfileEntry("New");
    EXPECT_EQ(d.OrderText(), Joined({"New.txt", "A.txt"}));
}

// Rewriting an existing profile changes only its icon. Its place in "sort.ini" stays, since no
// entry is added.
TEST_F(StoreTest, ReplacedProfileKeepsItsPlace) {
    Profiles({"A.txt", "B.txt", "C.txt"});
    Order({"A.txt", "B.txt", "C.txt"});
    // The confirmation step rewrites B without adding an entry.
    Profile p = ParseProfileText(kAdHoc);
    ASSERT_TRUE(WriteProfileFile(In("B.txt"), p));
    EXPECT_TRUE(store.LoadProfileList());
    EXPECT_EQ(OrderText(), Joined({"A.txt", "B.txt", "C.txt"}));
    EXPECT_EQ(ui.Rows(), (Lines{"A", "B (ad-hoc)", "C"}));
}

// RemoveProfileEntry asks with the name in angle brackets. Yes removes both the file and its
// entry, and No keeps both.
TEST_F(StoreTest, RemoveAsksThenDeletes) {
    struct {
        const char* what;
        bool yes;
        bool fileAfter;
        Lines orderAfter;
        Lines rows;
    } cases[] = {
        {"yes", true, false, {"A.txt", "C.txt"}, {"A", "C"}},
        {"no", false, true, {"A.txt", "B.txt", "C.txt"}, {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share the fixture's store. The files and order are written again and events
        // cleared, so the No case starts from the same state after the Yes case deleted B.
        Profiles({"A.txt", "B.txt", "C.txt"});
        Order({"A.txt", "B.txt", "C.txt"});
        ui.events.clear();
        ui.answers = {c.yes};
        store.RemoveProfileEntry("B");
        EXPECT_EQ(ui.Messages(), Lines{"ask[Warning] Do you want to delete <B> profile?"});
        EXPECT_EQ(PathExists(In("B.txt")), c.fileAfter);
        EXPECT_EQ(OrderText(), Joined(c.orderAfter));
        EXPECT_EQ(ui.Rows(), c.rows);  // rebuilt either way
    }
}

// An empty name means nothing is selected: a warning, no question and no deletion.
TEST_F(StoreTest, RemoveWithNothingSelected) {
    Profiles({"A.txt"});
    Order({"A.txt"});
    store.RemoveProfileEntry("");
    EXPECT_EQ(ui.Messages(), Lines{"message[Warning] Please select a profile!"});
    EXPECT_TRUE(PathExists(In("A.txt")));
}

// ImportProfile gets a path from ChooseImportFile and runs the import check. It then copies the
// file into the folder under its own name and puts it on top. A file of the same name already in
// the folder is not replaced. A file failing the check is reported by its source path and not
// copied.
TEST_F(StoreTest, ImportCases) {
    struct {
        const char* what;
        const char* sourceName;
        const char* sourceContent;
        bool sameNameInFolder;
        Lines orderAfter;
        bool messageIsImportFail;
        bool messageIsNotAProfile;
    } cases[] = {
        {"good file goes on top", "Home.txt", kAccessPoint, false, {"Home.txt", "A.txt"}, false, false},
        {"same name already there", "A.txt", kAdHoc, true, {"A.txt"}, true, false},
        {"blank inside a value", "Home.txt", "3;My Net;", false, {"A.txt"}, false, true},
        {"empty file", "Home.txt", "", false, {"A.txt"}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreOnDisk d;
        ProfileStore& s = d.store;
        ScriptedUi& caseUi = d.ui;
        TestFolder source;
        d.Profiles({"A.txt"});
        d.Order({"A.txt"});
        const std::string sourcePath = source / c.sourceName;
        ASSERT_TRUE(WriteText(sourcePath, c.sourceContent));
        // One scripted choice, so the dialog returns this file.
        caseUi.chosen = {sourcePath};

        s.ImportProfile();
        EXPECT_EQ(d.OrderText(), Joined(c.orderAfter));
        Lines expected;
        if (c.messageIsImportFail) expected.push_back("message[] Import fail! You already have the same file!");
        if (c.messageIsNotAProfile) expected.push_back("message[] " + sourcePath + " is not a correct ZEL profile");
        EXPECT_EQ(caseUi.Messages(), expected);
        const bool copied = !c.messageIsImportFail && !c.messageIsNotAProfile;
        if (copied) {
            EXPECT_EQ(ReadText(d.In(c.sourceName)), c.sourceContent);
            EXPECT_EQ(caseUi.Rows(), (Lines{"Home", "A"}));
        } else if (!c.sameNameInFolder) {
            EXPECT_FALSE(PathExists(d.In(c.sourceName)));
        } else {
            EXPECT_EQ(ReadText(d.In(c.sourceName)), kAccessPoint);  // not replaced
        }
    }
}

// Both a cancelled dialog and a chosen empty path end the import at once, with no message and no
// rebuild.
TEST_F(StoreTest, ImportCancelledChangesNothing) {
    Profiles({"A.txt"});
    Order({"A.txt"});
    ui.chosen = {};
    store.ImportProfile();
    ui.chosen = {""};
    store.ImportProfile();
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(OrderText(), Joined({"A.txt"}));
}

// This overload takes the path directly, without the dialog. Without "sort.ini" the new order
// lists the import first, then the profiles already there.
TEST_F(StoreTest, ImportIntoAFolderWithoutOrderFileKeepsTheOthers) {
    Profiles({"A.txt"});
    TestFolder source;
    ASSERT_TRUE(WriteText(source / "Home.txt", kAccessPoint));
    store.ImportProfile(source / "Home.txt");
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(OrderText(), Joined({"Home.txt", "A.txt"}));
    EXPECT_EQ(ui.Rows(), (Lines{"Home", "A"}));
}

// Faults: the order file is never lost or left half written.

TEST_F(StoreTest, ScratchFileThatCannotBeWrittenLeavesTheOrderFile) {
    // A folder in place of "sort1.ini" makes every new order fail to be written. "sort.ini" must
    // stay byte for byte, including the stale "Gone.txt" a successful build would drop. Builds
    // fail silently, add and delete report without a path, and move and import report the
    // order-file path.
    struct {
        const char* what;
        void (*run)(ProfileStore&, ScriptedUi&, const std::string& sourceFolder);
        Lines messages;  // what the user is told, after the first line of the case
        Lines selected;  // rows selected afterwards
    } cases[] = {
        {"list build", [](ProfileStore& s, ScriptedUi&, const std::string&) { s.LoadProfileList(); }, {}, {}},
        {"pending name", [](ProfileStore& s, ScriptedUi&, const std::string&) {
             s.SetPendingName("C", true);
             s.LoadProfileList();
         }, {}, {}},
        {"add", [](ProfileStore& s, ScriptedUi&, const std::string&) { s.AddProfileEntry("C"); },
         {"message[] Open INI File fail!"}, {}},
        {"delete", [](ProfileStore& s, ScriptedUi& u, const std::string&) {
             u.answers = {true};
             s.RemoveProfileEntry("C");
         }, {"ask[Warning] Do you want to delete <C> profile?", "message[] Open INI File fail!"}, {}},
        // The profile did not move: the selection stays on it.
        {"move", [](ProfileStore& s, ScriptedUi& u, const std::string&) {
             u.rows = 3;
             s.MoveProfileEntry(1, MoveDirection::Down);
         }, {"<open ini path>"}, {"select 1"}},
        {"import", [](ProfileStore& s, ScriptedUi&, const std::string& src) {
             s.ImportProfile(JoinPath(src, "Home.txt"));
         }, {"<open ini path>"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreOnDisk d;
        ProfileStore& s = d.store;
        ScriptedUi& caseUi = d.ui;
        TestFolder source;
        d.Profiles({"A.txt", "B.txt", "C.txt"});
        // "Gone.txt" has no file, so any rewrite of the order would remove it; its presence
        // afterwards shows nothing was written.
        const std::string order = "A.txt\nGone.txt\nB.txt\nC.txt\n";
        ASSERT_TRUE(WriteText(d.In("sort.ini"), order));
        ASSERT_TRUE(WriteText(JoinPath(source.Path(), "Home.txt"), kAccessPoint));
        // A folder in the scratch file's place: it can't be opened for writing.
        ASSERT_TRUE(MakeFolder(d.In("sort1.ini")));

        c.run(s, caseUi, source.Path());
        EXPECT_EQ(d.OrderText(), order);
        Lines expected;
        for (const std::string& m : c.messages)
            expected.push_back(m == "<open ini path>" ? "message[] Open INI File " + s.OrderFilePath() + " fail!" : m);
        EXPECT_EQ(caseUi.Messages(), expected);
        Lines selected;
        for (const std::string& e : caseUi.events)
            if (e.rfind("select", 0) == 0) selected.push_back(e);
        EXPECT_EQ(selected, c.selected);
        // A renamed profile not yet put on top stays pending for the next build.
        EXPECT_EQ(s.PendingFlag(), c.what == std::string("pending name"));
        // Every listed profile is still listed.
        s.LoadProfileList();
        // The delete still removed C.txt though its entry couldn't be dropped, so the rebuild
        // lists two rows. Every other case lists all three.
        EXPECT_EQ(caseUi.Rows().size(), c.what == std::string("delete") ? 2u : 3u);
    }
}

// A folder named "sort.ini" exists but can't be read as a file. Build and move report its path,
// and add reports without one. The cases share one store, clearing events between them, and
// neither the folder nor the profile is removed.
TEST_F(StoreTest, UnreadableOrderFileIsReportedAndKept) {
    Profiles({"A.txt"});
    // A folder in the order file's place: it exists but can't be read.
    ASSERT_TRUE(MakeFolder(In("sort.ini")));
    struct {
        const char* what;
        void (*run)(ProfileStore&, ScriptedUi&);
        Lines messages;
    } cases[] = {
        {"list build", [](ProfileStore& s, ScriptedUi&) { s.LoadProfileList(); }, {"<path>"}},
        {"add", [](ProfileStore& s, ScriptedUi&) { s.AddProfileEntry("A"); }, {"message[] Open INI File fail!"}},
        {"move", [](ProfileStore& s, ScriptedUi& u) {
             u.rows = 2;
             s.MoveProfileEntry(1, MoveDirection::Up);
         }, {"<path>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.events.clear();
        c.run(store, ui);
        Lines expected;
        for (const std::string& m : c.messages) expected.push_back(m == "<path>" ? OpenIniFail() : m);
        EXPECT_EQ(ui.Messages(), expected);
        EXPECT_TRUE(PathExists(In("sort.ini")));
        EXPECT_TRUE(PathExists(In("A.txt")));
    }
}

// A half-written "sort1.ini" and "B.txt.tmp" left from an interrupted rewrite don't affect
// reading. "sort.ini" decides the order, and B still lists from its own file. The scratch order
// file is gone after the build, and a later add works normally.
TEST_F(StoreTest, CrashBetweenScratchWriteAndReplaceLeavesAUsableOrderFile) {
    Profiles({"A.txt", "B.txt"});
    Order({"B.txt", "A.txt"});
    // What an interrupted rewrite leaves: a half-written scratch file.
    ASSERT_TRUE(WriteText(In("sort1.ini"), "A.t"));
    ASSERT_TRUE(WriteText(In("B.txt.tmp"), "3;Half"));
    EXPECT_TRUE(store.LoadProfileList());
    EXPECT_EQ(ui.Rows(), (Lines{"B", "A"}));
    EXPECT_EQ(OrderText(), Joined({"B.txt", "A.txt"}));
    EXPECT_FALSE(PathExists(In("sort1.ini")));
    store.AddProfileEntry("C");
    EXPECT_EQ(OrderText(), Joined({"C.txt", "B.txt", "A.txt"}));
}

// The callback fails every time, and every operation is attempted. The events hold one message for
// all of them, naming the order file by its path below the missing folder. No delete question
// appears even though a Yes is scripted.
TEST(StoreWithoutApplicationData, ReportsOnceAndChangesNothing) {
    ScriptedUi ui;
    int asked = 0;
    ProfileStore store(ui, [&asked](std::string&) {
        ++asked;
        return false;
    });
    EXPECT_FALSE(store.EnsureProfileFolder());
    EXPECT_FALSE(store.LoadProfileList());
    store.AddProfileEntry("A");
    store.MoveProfileEntry(0, MoveDirection::Down);
    ui.answers = {true};
    store.RemoveProfileEntry("A");
    store.ImportProfile("A.txt");
    const std::string sep(1, kPathSeparator);
    EXPECT_EQ(ui.events, Lines{"message[] Open INI File Pelu" + sep + "ZEL" + sep + "Profile" + sep + "sort.ini fail!"});
    EXPECT_GT(asked, 1);  // tried again on later use, reported only once
}

}  // namespace
