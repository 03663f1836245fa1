// The shared test helpers themselves: a watcher that fails to answer or a
// process owner that leaks would hang or poison every other Windows test.
#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "MessageBoxWatcher.h"
#include "TempFolder.h"
#include "WinePaths.h"

// MessageBoxA blocks this thread, so only the watcher's own thread can answer; a missed box would
// hang the test. The posted button id becomes MessageBoxA's return value.
TEST(MessageBoxWatcher, AnswersBoxesOfThisProcessWithTheChosenButton) {
    struct {
        const char* caption;
        UINT style;
        int expected;
    } cases[] = {
        {"Warning", MB_YESNO, IDNO},
        {"Info", MB_OK | MB_TASKMODAL, IDOK},
        {"Question", MB_YESNO, IDYES},
    };
    // The decision rests on the caption alone; the text is ignored.
    MessageBoxWatcher watcher([](const std::string& caption, const std::string&) {
        if (caption == "Warning") return IDNO;
        if (caption == "Question") return IDYES;
        return IDOK;
    });
    for (auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.expected, MessageBoxA(nullptr, "Some text", c.caption, c.style));
    }
    auto seen = watcher.Seen();
    // Exactly three: a box recorded twice would show up here.
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ("Warning", seen[0].caption);
    EXPECT_EQ("Some text", seen[0].text);
}

TEST(ChildProcess, ReportsExitCodeAndEndsWhatIsStillRunning) {
    ChildProcess quick;
    // "exit 3" ends cmd with code 3, which Wait must pass through.
    ASSERT_TRUE(quick.Start("cmd.exe /c exit 3", nullptr, true));
    EXPECT_EQ(3, quick.Wait(30000));

    ChildProcess slow;
    // Started directly: a grandchild would outlive Kill().
    ASSERT_TRUE(slow.Start("ping.exe -n 30 127.0.0.1", nullptr, true));
    // ping -n 30 runs for about 29 s, so a 100 ms wait times out.
    EXPECT_EQ(-1, slow.Wait(100));
    slow.Kill();
    EXPECT_FALSE(slow.Running());

    ChildProcess missing;
    // CreateProcessA fails for a missing program, so Start must return false.
    EXPECT_FALSE(missing.Start("Z:\\no\\such\\program.exe"));
}

TEST(TempFolder, IsRemovedWithItsContents) {
    std::string path;
    {
        TempFolder folder("support");
        path = folder.Path();
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(CreateDirectoryA((folder / "sub").c_str(), nullptr));
        // The embedded NUL checks that the round trip keeps every byte; the char* constructor
        // would stop at it.
        ASSERT_TRUE(WriteWholeFile(folder / "sub\\a.bin", std::string("a\0b", 3)));
        std::string back;
        ASSERT_TRUE(ReadWholeFile(folder / "sub\\a.bin", &back));
        EXPECT_EQ(std::string("a\0b", 3), back);
    }
    // Checked after the scope, once the destructor has removed the folder with its subfolder and
    // file.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
}

TEST(WinePaths, MapsUnixPathsToDriveZ) {
    EXPECT_EQ("Z:\\work\\b\\x.exe", WinPathOf("/work/b/x.exe"));
    // A path that does not start with "/" comes back unchanged.
    EXPECT_EQ("C:\\kit", WinPathOf("C:\\kit"));
    EXPECT_NE(std::string::npos, ExeFolder().find('\\'));
}
