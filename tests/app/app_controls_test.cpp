// The dialog layer and the tooltip inside the test's own process.
#include "Dialog.h"
#include "TempFolder.h"
#include "ToolTip.h"
#include "WinePaths.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// The template that ThrowingDialog is created from; `kUpButton` is a button in it whose text is
// "Up".
const UINT kTestDialog = 900;
const int kUpButton = 1072;

// Both handlers it overrides throw, and of different exception types, so the dialog layer has to
// contain exceptions from either handler.
class ThrowingDialog : public CDialog {
public:
    ThrowingDialog() : CDialog(kTestDialog) {}
    // Counts OnCommand calls, so the test can see that the handler ran before it threw.
    int commands = 0;

protected:
    bool OnCommand(WORD id, WORD code, HWND control) override {
        (void)id; (void)code; (void)control;
        ++commands;
        throw std::runtime_error("handler failed");
    }
    bool OnEraseBkgnd(HDC) override { throw std::bad_alloc(); }
};

TEST(DialogTest, AThrowingHandlerDoesNotLeaveTheDialogProcedure) {
    ThrowingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    // SendMessageA returns only after the dialog procedure has finished, so a result of 0 with one
    // counted command shows the throw was stopped inside the layer.
    LRESULT result = SendMessageA(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(kUpButton, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(dialog.Item(kUpButton)));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dialog.commands, 1);
    HDC dc = GetDC(dialog.Hwnd());
    // This time a std::bad_alloc comes out of the erase handler.
    SendMessageA(dialog.Hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    ReleaseDC(dialog.Hwnd(), dc);
    EXPECT_TRUE(IsWindow(dialog.Hwnd()));
}

TEST(DialogTest, TheObjectOutlivesNoWindowAndTheWindowNoObject) {
    HWND hwnd;
    {
        ThrowingDialog dialog;
        ASSERT_TRUE(dialog.Create(nullptr));
        hwnd = dialog.Hwnd();
        EXPECT_EQ(dialog.ItemText(kUpButton), "Up");
    }
    // Leaving the scope destroyed the object, and the window went with it.
    EXPECT_FALSE(IsWindow(hwnd));

    ThrowingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    DestroyWindow(dialog.Hwnd());
    // Destroying the window from outside clears the object's handle, and ItemText then gives an
    // empty string.
    EXPECT_EQ(dialog.Hwnd(), nullptr);
    EXPECT_TRUE(dialog.ItemText(kUpButton).empty());
}

std::string ToolText(HWND tooltip, HWND parent, HWND control) {
    char text[256] = {};
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = parent;
    // The tool is keyed by the parent window and the control's handle, matching how AddToolByName
    // is expected to register it.
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    // TTM_GETTEXTA copies into the 256-byte buffer, which stays empty when no such tool exists.
    SendMessageA(tooltip, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    return text;
}

TEST(ToolTipTest, TextIsTheNameOrItsTranslation) {
    TempFolder folder("zeltip");
    std::string ini = folder / "Lang.ini";
    // In the table "Up" has a translation, "Down" an empty one, and "Test" none at all.
    ASSERT_TRUE(WriteWholeFile(ini, "[Language]\r\nUp=Move up\r\nDown=\r\n"));
    struct Case {
        const char* file;
        const char* section;
        const char* name;
        const char* shown;
    } cases[] = {
        {nullptr, nullptr, "Up", "Up"},             // empty language table
        {ini.c_str(), "Language", "Up", "Move up"},
        {ini.c_str(), "Language", "Test", "Test"},  // not in the table
        {ini.c_str(), "Language", "Down", "Down"},  // an empty translation
        {ini.c_str(), "Other", "Up", "Up"},
    };
    ThrowingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    HWND button = dialog.Item(kUpButton);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " in " << (c.section ? c.section : "no table"));
        // A fresh tooltip for each case, so one case's language source cannot carry into the next.
        CToolTip tip;
        ASSERT_TRUE(tip.Create(dialog.Hwnd()));
        if (c.file) tip.Language().SetSource(c.file, c.section);
        ASSERT_TRUE(tip.AddToolByName(button, c.name));
        tip.Activate(true);
        // For example, "Down" has an empty value in the table, so the name "Down" itself is
        // expected rather than an empty text.
        EXPECT_EQ(ToolText(tip.Hwnd(), dialog.Hwnd(), button), c.shown);
    }
}

TEST(ResourcesTest, ZelCarriesItsIconsPicturesManifestAndVersion) {
    std::string exe = WinPathOf(ZEL_EXE);
    // Loaded as a data file, so its resources can be read without running its code.
    HMODULE zel = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(zel, nullptr);
    struct Case {
        int id;
        LPCSTR type;
    } cases[] = {
        {128, RT_GROUP_ICON},  // application
        {156, RT_GROUP_ICON},  // ad-hoc
        {157, RT_GROUP_ICON},  // access point
        {160, RT_GROUP_ICON}, {161, RT_GROUP_ICON}, {162, RT_GROUP_ICON}, {163, RT_GROUP_ICON},
        {164, RT_GROUP_ICON},  // signal quality bands 0 to 4
        {170, RT_BITMAP}, {171, RT_BITMAP},  // step 1 pictures
        {1, RT_MANIFEST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_NE(FindResourceA(zel, MAKEINTRESOURCEA(c.id), c.type), nullptr);
        // Group icons must also load as a 32 x 32 icon, not merely be found.
        if (c.type == RT_GROUP_ICON) {
            HICON icon = static_cast<HICON>(LoadImageA(zel, MAKEINTRESOURCEA(c.id), IMAGE_ICON, 32, 32, 0));
            EXPECT_NE(icon, nullptr);
            if (icon) DestroyIcon(icon);
        }
    }
    FreeLibrary(zel);

    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, &block[0]));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(&block[0], "\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first: the most significant half holds 1 and 0, the least
    // significant 2 and 3, so the file version reads 1.0.2.3.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(3, 2));
}

}  // namespace
