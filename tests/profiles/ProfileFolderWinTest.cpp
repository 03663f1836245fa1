// The real profile folder below the user's application-data folder, and the
// Win32 file layer's own promises.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProfileFiles.h"
#include "ProfileStore.h"
#include "TempFolder.h"
#include "TestFolder.h"

namespace {

// Records every message, question and added row in log, answers every question with yes, reports
// no rows and declines every import file, so the store can run without a window.
class SilentUi : public ProfileStoreUi {
public:
    std::string log;
    void ShowMessage(const std::string& text, const std::string&) override { log += "message " + text + "\n"; }
    bool AskYesNo(const std::string& text, const std::string&) override {
        log += "ask " + text + "\n";
        return true;
    }
    void ClearProfileList() override {}
    void ClearDetailsList() override {}
    void AddProfileRow(const std::string& name, ProfileIcon) override { log += "row " + name + "\n"; }
    int ProfileRowCount() override { return 0; }
    void SelectProfileRow(int) override {}
    bool ChooseImportFile(std::string&) override { return false; }
};

bool IsFolder(const std::string& path) {
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// Puts the real profile folder back as it was found, also when a check fails
// half way: the Wine prefix is shared by every test.
class RealFolderRestorer {
public:
    // Notes which of the three folder levels and the sort.ini order file existed before the test,
    // and keeps the order file's old content so the destructor can put it back.
    explicit RealFolderRestorer(const std::string& appData)
        : levels_{appData + "\\Pelu", appData + "\\Pelu\\ZEL", appData + "\\Pelu\\ZEL\\Profile"},
          order_(levels_[2] + "\\sort.ini") {
        for (int i = 0; i < 3; ++i) existed_[i] = IsFolder(levels_[i]);
        hadOrder_ = ReadWholeFile(order_, &oldOrder_);
    }
    // The test's profile file and the order file go first, because RemoveDirectoryA removes only
    // empty folders; a level that held other files stays.
    ~RealFolderRestorer() {
        if (!profile_.empty()) DeleteFileA(profile_.c_str());
        if (hadOrder_) {
            WriteWholeFile(order_, oldOrder_);
        } else {
            DeleteFileA(order_.c_str());
        }
        // Deepest level first, since a parent cannot be removed while its child is still there.
        for (int i = 2; i >= 0; --i) {
            if (!existed_[i]) RemoveDirectoryA(levels_[i].c_str());
        }
    }
    RealFolderRestorer(const RealFolderRestorer&) = delete;
    RealFolderRestorer& operator=(const RealFolderRestorer&) = delete;

    const std::string& Folder() const { return levels_[2]; }
    void RemoveAlso(const std::string& profile) { profile_ = profile; }

private:
    std::string levels_[3];
    std::string order_;
    bool existed_[3];
    bool hadOrder_ = false;
    std::string oldOrder_;
    std::string profile_;
};

TEST(ProfileFolder, LiesBelowTheApplicationDataFolder) {
    char shell[MAX_PATH] = {};
    ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, shell, 26, TRUE));
    std::string appData;
    ASSERT_TRUE(AppDataFolder(appData));
    // The store's AppDataFolder has to agree with the shell's special folder and,
    // case-insensitively, with the APPDATA environment variable.
    EXPECT_EQ(appData, shell);
    if (const char* env = std::getenv("APPDATA")) {
        EXPECT_EQ(lstrcmpiA(env, appData.c_str()), 0) << env;
    }

    // Read before the restorer exists, so the check after the block shows that a Pelu folder
    // created by the test was removed again.
    const bool peluExisted = IsFolder(appData + "\\Pelu");
    {
        RealFolderRestorer restorer(appData);
        SilentUi ui;
        ProfileStore store(ui);
        ASSERT_TRUE(store.EnsureProfileFolder());
        EXPECT_EQ(store.Folder(), restorer.Folder());
        EXPECT_TRUE(IsFolder(restorer.Folder()));
        EXPECT_EQ(store.OrderFilePath(), restorer.Folder() + "\\sort.ini");

        // One round through the real folder.
        const std::string name = "zelwintest" + std::to_string(GetCurrentProcessId());
        ASSERT_FALSE(PathExists(store.ProfilePath(name)));
        // Registered before the file is written, so the destructor deletes it even when a later
        // assertion ends the test.
        restorer.RemoveAlso(store.ProfilePath(name));
        ASSERT_TRUE(WriteText(store.ProfilePath(name), "3;N;"));
        store.AddProfileEntry(name);
        EXPECT_TRUE(store.LoadProfileList());
        EXPECT_NE(ui.log.find("row " + name + "\n"), std::string::npos) << ui.log;
        store.RemoveProfileEntry(name);
        EXPECT_FALSE(PathExists(store.ProfilePath(name)));
    }
    EXPECT_EQ(IsFolder(appData + "\\Pelu"), peluExisted);
}

TEST(ProfileFiles, Win32Layer) {
    TestFolder dir;
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    ASSERT_TRUE(WriteWholeFile(a, "new"));
    ASSERT_TRUE(WriteWholeFile(b, "old"));

    EXPECT_FALSE(CopyNewFile(a, b));  // never replaces
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(b, &bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_TRUE(CopyNewFile(a, dir / "c.txt"));

    EXPECT_TRUE(ReplaceWithFile(a, b));  // replaces an existing target
    ASSERT_TRUE(ReadWholeFile(b, &bytes));
    EXPECT_EQ(bytes, "new");
    EXPECT_FALSE(PathExists(a));

    EXPECT_TRUE(MakeFolder(dir / "sub"));
    EXPECT_TRUE(MakeFolder(dir / "sub"));  // existing is fine
    EXPECT_FALSE(MakeFolder(b));           // a file is not a folder

    ASSERT_TRUE(WriteWholeFile(dir / "UPPER.TXT", "x"));
    ASSERT_TRUE(WriteWholeFile(dir / "other.ini", "x"));
    std::string names;
    // Only files with the given extension are listed, matched regardless of case as UPPER.TXT
    // shows, without other extensions or subfolders.
    for (const std::string& n : ListFolderFiles(dir.Path(), "txt")) names += n + ";";
    for (const char* n : {"b.txt;", "c.txt;", "UPPER.TXT;"}) EXPECT_NE(names.find(n), std::string::npos) << names;
    EXPECT_EQ(names.find("other.ini"), std::string::npos);
    EXPECT_EQ(names.find("sub"), std::string::npos);

    EXPECT_TRUE(RemoveFileAt(b));
    // The file is already gone, so the second removal reports failure.
    EXPECT_FALSE(RemoveFileAt(b));
}

TEST(ProfileFiles, OrderFileIsWrittenInTextMode) {
    TestFolder appData;
    SilentUi ui;
    // The second argument supplies the application-data folder, here a temporary one, so the real
    // folder stays untouched.
    ProfileStore store(ui, [&appData](std::string& f) { f = appData.Path(); return true; });
    ASSERT_TRUE(store.EnsureProfileFolder());
    ASSERT_TRUE(WriteText(store.ProfilePath("A"), "3;A;"));
    ASSERT_TRUE(WriteText(store.ProfilePath("B"), "3;B;"));
    store.AddProfileEntry("B");
    store.AddProfileEntry("A");
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(store.OrderFilePath(), &bytes));
    // Entries added as B then A come out as A then B, and each line ends in CR LF, as text mode
    // writes it.
    EXPECT_EQ(bytes, "A.txt\r\nB.txt\r\n");
}

}  // namespace
