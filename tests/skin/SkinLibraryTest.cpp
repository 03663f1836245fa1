// The skin library through the real PLSkin3.dll and PLImgRW3.dll, painting
// into a memory device context whose pixels are read back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SkinCanvas.h"
#include "SkinLibraries.h"
#include "TempFolder.h"

namespace {

const unsigned kPaper = Rgb(255, 0, 255);  // what the canvas holds where nothing was painted
const unsigned kRed = Rgb(255, 0, 0);
const unsigned kBlue = Rgb(0, 0, 255);

// A scratch skin folder holding a copy of the image library, and a skin
// object whose skin folder it is (so the library is found there, as the
// object's fallback provides).
class SkinFixture : public ::testing::Test {
protected:
    // An ASSERT failure here stops the test before its body runs, so every test starts with the
    // library copied and the folder set.
    void SetUp() override {
        ASSERT_TRUE(
            CopyFileA(ImageLibraryPath().c_str(), (folder_ / "PLImgRW3.dll").c_str(), FALSE));
        ASSERT_TRUE(skin_.Create(SkinLibraryPath().c_str()));
        ASSERT_TRUE(skin_->SetSkinFolder(folder_.Path().c_str()));
    }

    // Full path of a file inside the scratch folder.
    std::string In(const std::string& name) const { return folder_ / name; }

    // Writes any text, which also lets tests make a file with a picture name that holds no
    // picture.
    bool Ini(const char* name, const std::string& text) { return WriteWholeFile(In(name), text); }
    bool Solid(const char* name, int width, int height, unsigned colour) {
        return WritePicture(In(name), width, height, [colour](int, int) { return colour; });
    }

    // Code and text of the pending error, read with a roomy buffer.
    std::string ErrorText(DWORD* code) {
        char text[256];
        // Prefilling with 'x' makes a buffer the library never wrote look different from an empty
        // string.
        std::memset(text, 'x', sizeof text);
        // The returned sentinel differs from every expected text, so a refused call fails the
        // comparison.
        if (!skin_->GetErrorText(code, text, sizeof text)) return "(GetErrorText refused)";
        return text;
    }

    TempFolder folder_{"skin"};
    Skin skin_;
};

// One image of a skin section: its file and its target rectangle.
struct Entry {
    const char* file;
    int x, y, w, h;
};

// The text of skin section `section` with `count` as its "SkinNumber" and
// one entry section per image.
std::string Section(const char* section, int count, std::initializer_list<Entry> images) {
    // SkinNumber is written from count, independent of the images given, so tests can state zero
    // or negative counts. For Section("One", 1, {{"red.png", 1, 1, 2, 2}}) the result is [One],
    // SkinNumber=1, Skin1=One_1, and then [One_1] with BmpFile=red.png, x=1, y=1, W=2, H=2.
    std::string text =
        std::string("[") + section + "]\r\nSkinNumber=" + std::to_string(count) + "\r\n";
    // Each SkinN key points to the entry section named section_N, which the next loop writes.
    for (size_t number = 1; number <= images.size(); ++number)
        text +=
            "Skin" + std::to_string(number) + "=" + section + "_" + std::to_string(number) + "\r\n";
    int number = 0;
    for (const Entry& image : images) {
        ++number;
        text += std::string("[") + section + "_" + std::to_string(number) +
                "]\r\nBmpFile=" + image.file + "\r\nx=" + std::to_string(image.x) +
                "\r\ny=" + std::to_string(image.y) + "\r\nW=" + std::to_string(image.w) +
                "\r\nH=" + std::to_string(image.h) + "\r\n";
    }
    return text;
}

// A colour distinct for every pixel of the pictures used; for instance (1,2) gives Rgb(35, 87,
// 123). Across the cases x stays below 7 and y below 5, so no channel goes past 255.
unsigned Coded(int x, int y) {
    return Rgb(x * 30 + 5, y * 40 + 7, 123);
}

}  // namespace

TEST(SkinExports, CreateClassOnceRefusesANullHandle) {
    const std::string paths[] = {SkinLibraryPath(), ImageLibraryPath()};
    for (const std::string& path : paths) {
        HMODULE library = LoadLibraryA(path.c_str());
        ASSERT_NE(library, nullptr) << path;
        auto create = reinterpret_cast<PlCreateClassOnceFn>(
            reinterpret_cast<void*>(GetProcAddress(library, "CreateClassOnce")));
        ASSERT_NE(create, nullptr) << path;
        // Both libraries return no object for a null module handle.
        EXPECT_EQ(create(nullptr), nullptr) << path;
        FreeLibrary(library);
    }
}

TEST_F(SkinFixture, SameSizeImageIsCopiedPixelForPixelWithRowsInPlace) {
    // Odd widths need row padding; odd heights and height 1 go through the flip.
    struct {
        int width, height;
    } cases[] = {{7, 5}, {4, 1}, {1, 3}, {6, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ASSERT_TRUE(WritePicture(In("coded.png"), c.width, c.height, Coded));
        ASSERT_TRUE(
            Ini("exact.ini", Section("Exact", 1, {{"coded.png", 3, 2, c.width, c.height}})));
        ASSERT_TRUE(skin_->LoadSkin(nullptr, "exact.ini", "Exact"));

        Canvas canvas(20, 20, kPaper);
        ASSERT_TRUE(skin_->Draw(canvas.Dc()));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(canvas.At(3 + x, 2 + y), Coded(x, y)) << x << "," << y;
        // These three probes sit just right of, just below, and diagonally above-left of the
        // target, and all must stay unpainted.
        EXPECT_EQ(canvas.At(3 + c.width, 2), kPaper);
        EXPECT_EQ(canvas.At(3, 2 + c.height), kPaper);
        EXPECT_EQ(canvas.At(2, 1), kPaper);
    }
}

TEST_F(SkinFixture, LargerImageIsCutFromItsLowerLeftCorner) {
    auto colour = [](int x, int y) { return Rgb(x * 2, y * 4, 50); };
    // Channels stay in range because x*2 is at most 198 and y*4 at most 196.
    ASSERT_TRUE(WritePicture(In("big.png"), 100, 50, colour));
    ASSERT_TRUE(Ini("cut.ini", Section("Cut", 1, {{"big.png", 0, 0, 40, 20}})));
    ASSERT_TRUE(skin_->LoadSkin(nullptr, "cut.ini", "Cut"));

    Canvas canvas(60, 30, kPaper);
    ASSERT_TRUE(skin_->Draw(canvas.Dc()));
    // The target shows the picture's lowest 20 rows and leftmost 40 columns,
    // unshrunk.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(canvas.At(x, y), colour(x, 30 + y)) << x << "," << y;
    EXPECT_EQ(canvas.At(40, 0), kPaper);
    EXPECT_EQ(canvas.At(0, 20), kPaper);
}

TEST_F(SkinFixture, SmallerImageIsStretchedOverTheWholeTargetWithHalftone) {
    ASSERT_TRUE(
        WritePicture(In("small.png"), 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; }));
    ASSERT_TRUE(Ini("stretch.ini", Section("Stretch", 1, {{"small.png", 5, 5, 100, 50}})));
    ASSERT_TRUE(skin_->LoadSkin(nullptr, "stretch.ini", "Stretch"));

    Canvas canvas(120, 70, kPaper);
    ASSERT_TRUE(skin_->Draw(canvas.Dc()));
    // The stretch mode stays set on the caller's device context after Draw.
    EXPECT_EQ(GetStretchBltMode(canvas.Dc()), HALFTONE);
    // The 40 x 20 picture is stretched 2.5 times to 100 x 50 at (5,5), so red covers x 5..54 and
    // blue covers 55..104. (50,30) is red, (60,30) is blue, and (104,54) is the last target pixel.
    EXPECT_EQ(canvas.At(5, 5), kRed);
    EXPECT_EQ(canvas.At(50, 30), kRed);
    EXPECT_EQ(canvas.At(60, 30), kBlue);
    EXPECT_EQ(canvas.At(104, 54), kBlue);
    // Both points lie just outside the target: x=105 is right of it and y=55 is below it.
    EXPECT_EQ(canvas.At(105, 30), kPaper);
    EXPECT_EQ(canvas.At(50, 55), kPaper);
}

TEST_F(SkinFixture, MissingSecondImageFailsWithCodeFiveAndTheFirstStillDraws) {
    ASSERT_TRUE(Solid("red.png", 4, 4, kRed));
    ASSERT_TRUE(
        Ini("two.ini", Section("Two", 2, {{"red.png", 0, 0, 4, 4}, {"absent.png", 10, 0, 4, 4}})));
    // The first image loads; the second fails, and LoadSkin reports failure while keeping the
    // first.
    EXPECT_FALSE(skin_->LoadSkin(nullptr, "two.ini", "Two"));

    DWORD code = 0;
    EXPECT_EQ(ErrorText(&code), "Create image file failure.");
    EXPECT_EQ(code, 5u);
    Canvas canvas(20, 10, kPaper);
    EXPECT_TRUE(skin_->Draw(canvas.Dc()));
    EXPECT_EQ(canvas.At(1, 1), kRed);
    EXPECT_EQ(canvas.At(11, 1), kPaper);  // nothing is painted for the failed image
}

TEST_F(SkinFixture, NegativeCountEmptiesTheListWithoutAnErrorCode) {
    ASSERT_TRUE(Solid("red.png", 4, 4, kRed));
    ASSERT_TRUE(Ini("skins.ini",
                    Section("Good", 1, {{"red.png", 0, 0, 4, 4}}) + Section("Negative", -2, {})));
    ASSERT_TRUE(skin_->LoadSkin(nullptr, "skins.ini", "Good"));
    // A negative count fails the load, and the images of the earlier Good load are gone as well.
    EXPECT_FALSE(skin_->LoadSkin(nullptr, "skins.ini", "Negative"));

    // The code starts at 99 so that the reset to 0 can be seen.
    DWORD code = 99;
    EXPECT_EQ(ErrorText(&code), "");
    EXPECT_EQ(code, 0u);
    Canvas canvas(10, 10, kPaper);
    // The return value is not checked; the test only looks at what was painted.
    skin_->Draw(canvas.Dc());
    EXPECT_EQ(canvas.At(1, 1), kPaper);
}

TEST_F(SkinFixture, SecondLoadKeepsOnlyItsOwnImages) {
    ASSERT_TRUE(Solid("red.png", 4, 4, kRed));
    ASSERT_TRUE(Solid("blue.png", 4, 4, kBlue));
    ASSERT_TRUE(Ini("skins.ini", Section("First", 1, {{"red.png", 0, 0, 4, 4}}) +
                                     Section("Second", 1, {{"blue.png", 10, 0, 4, 4}})));
    ASSERT_TRUE(skin_->LoadSkin(nullptr, "skins.ini", "First"));
    ASSERT_TRUE(skin_->LoadSkin(nullptr, "skins.ini", "Second"));

    Canvas canvas(20, 10, kPaper);
    ASSERT_TRUE(skin_->Draw(canvas.Dc()));
    // The first load's red image no longer appears at (1,1); only the second load's blue image at
    // x=10 is drawn.
    EXPECT_EQ(canvas.At(1, 1), kPaper);
    EXPECT_EQ(canvas.At(11, 1), kBlue);
}

TEST_F(SkinFixture, DrawNeedsALoadAndADeviceContext) {
    Canvas canvas(10, 10, kPaper);
    // Draw fails before any load has been made.
    EXPECT_FALSE(skin_->Draw(canvas.Dc()));
    ASSERT_TRUE(Solid("red.png", 4, 4, kRed));
    ASSERT_TRUE(Ini("one.ini", Section("One", 1, {{"red.png", 0, 0, 4, 4}})));
    ASSERT_TRUE(skin_->LoadSkin(nullptr, "one.ini", "One"));
    // Draw fails on a null device context even when images are loaded.
    EXPECT_FALSE(skin_->Draw(nullptr));
    EXPECT_TRUE(skin_->Draw(canvas.Dc()));
}

TEST_F(SkinFixture, DefaultSectionAndTheFolderArgument) {
    TempFolder other("skin-other");
    ASSERT_TRUE(WritePicture(other / "red.png", 2, 2, [](int, int) { return kRed; }));
    ASSERT_TRUE(
        WriteWholeFile(other / "info.ini", Section("SkinInfo", 1, {{"red.png", 0, 0, 2, 2}})));
    // The folder argument wins over the skin folder, and the section
    // defaults to "SkinInfo".
    ASSERT_TRUE(skin_->LoadSkin(other.Path().c_str(), "info.ini", nullptr));
    Canvas canvas(4, 4, kPaper);
    ASSERT_TRUE(skin_->Draw(canvas.Dc()));
    // The picture is read from the other folder, where the fixture's skin folder holds no such
    // files.
    EXPECT_EQ(canvas.At(0, 0), kRed);
}

TEST_F(SkinFixture, LoadAndDrawReadsFromTheSkinFolder) {
    ASSERT_TRUE(Solid("red.png", 2, 2, kRed));
    ASSERT_TRUE(Ini("one.ini", Section("One", 1, {{"red.png", 1, 1, 2, 2}})));
    Canvas canvas(4, 4, kPaper);
    // LoadAndDraw takes no folder argument, so it reads from the skin folder the fixture set.
    EXPECT_TRUE(skin_->LoadAndDraw("one.ini", "One", canvas.Dc()));
    EXPECT_EQ(canvas.At(1, 1), kRed);
    EXPECT_FALSE(skin_->LoadAndDraw("none.ini", "One", canvas.Dc()));
}

TEST_F(SkinFixture, LoadIntoRectAndDrawPutsEveryImageIntoTheGivenRectangle) {
    ASSERT_TRUE(Solid("red.png", 2, 2, kRed));
    ASSERT_TRUE(Solid("blue.png", 2, 2, kBlue));
    ASSERT_TRUE(
        Ini("two.ini", Section("Two", 2, {{"red.png", 0, 0, 2, 2}, {"blue.png", 30, 0, 2, 2}})));
    Canvas canvas(40, 20, kPaper);
    const RECT target = {10, 10, 20, 20};
    EXPECT_TRUE(skin_->LoadIntoRectAndDraw("two.ini", "Two", &target, canvas.Dc()));
    // Both entries are moved into the 10..20 rectangle, and nothing is drawn at their own
    // positions of 0 and 30.
    EXPECT_EQ(canvas.At(15, 15), kBlue);  // drawn last, over the red one
    EXPECT_EQ(canvas.At(0, 0), kPaper);
    EXPECT_EQ(canvas.At(30, 0), kPaper);
}

TEST_F(SkinFixture, FailedLoadsReportTheirCodeAndText) {
    ASSERT_TRUE(Ini("notapicture.png", "plain text"));
    ASSERT_TRUE(Solid("red.png", 4, 4, kRed));
    ASSERT_TRUE(Ini("skins.ini", Section("Good", 1, {{"red.png", 0, 0, 4, 4}}) +
                                     Section("Zero", 0, {}) + "[NoCount]\r\nSkin1=x\r\n" +
                                     Section("Broken", 1, {{"notapicture.png", 0, 0, 4, 4}})));
    // A load that fails before it reaches the images leaves the images of the
    // load before it in place; one that fails on an image has replaced them.
    struct {
        const char* iniName;
        const char* section;
        DWORD code;
        const char* text;
        bool earlierImagesKept;
    } cases[] = {
        {"absent.ini", "Zero", 2, "Open file failed.", true},
        {"skins.ini", "Zero", 3, "The skin number is zero.", true},
        {"skins.ini", "NoCount", 3, "The skin number is zero.", true},
        {"skins.ini", "Missing", 3, "The skin number is zero.", true},
        {"skins.ini", "Broken", 5, "Create image file failure.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.iniName) + " " + c.section);
        // Each case first reloads Good, so the probe at (1,1) shows only what the failed load did
        // to Good's red image.
        ASSERT_TRUE(skin_->LoadSkin(nullptr, "skins.ini", "Good"));
        EXPECT_FALSE(skin_->LoadSkin(nullptr, c.iniName, c.section));
        DWORD code = 0;
        EXPECT_EQ(ErrorText(&code), c.text);
        EXPECT_EQ(code, c.code);
        Canvas canvas(8, 8, kPaper);
        EXPECT_TRUE(skin_->Draw(canvas.Dc()));
        EXPECT_EQ(canvas.At(1, 1), c.earlierImagesKept ? kRed : kPaper);
    }
}

TEST(SkinWithoutImageLibrary, LoadFailsWithCodeFour) {
    // Neither beside the test program nor in the skin folder.
    ASSERT_EQ(GetModuleHandleA("PLImgRW3.dll"), nullptr);
    TempFolder settings("skin-settings");
    TempFolder empty("skin-empty");
    ASSERT_TRUE(WritePicture(settings / "red.png", 2, 2, [](int, int) { return kRed; }));
    ASSERT_TRUE(WriteWholeFile(settings / "one.ini", Section("One", 1, {{"red.png", 0, 0, 2, 2}})));
    Skin skin;
    ASSERT_TRUE(skin.Create(SkinLibraryPath().c_str()));
    // The empty folder is the skin folder, while the settings and picture come from the folder
    // argument.
    skin->SetSkinFolder(empty.Path().c_str());
    EXPECT_FALSE(skin->LoadSkin(settings.Path().c_str(), "one.ini", "One"));
    DWORD code = 0;
    char text[64] = {};
    EXPECT_TRUE(skin->GetErrorText(&code, text, sizeof text));
    EXPECT_EQ(code, 4u);
    EXPECT_STREQ(text, "Load PLImgRW3.dll failure.");
}

TEST(SkinWithoutSkinFolder, SettingsAreReadBesideTheLibrary) {
    // A copy of the skin library in a folder of its own, with the settings
    // and picture beside it; the image library is already loaded, so that it
    // is found by name.
    TempFolder folder("skin-beside");
    // The copy sits in its own folder, and SetSkinFolder is never called, so the settings are
    // looked up beside this copy.
    ASSERT_TRUE(CopyFileA(SkinLibraryPath().c_str(), (folder / "PLSkin3.dll").c_str(), FALSE));
    ASSERT_TRUE(WritePicture(folder / "red.png", 2, 2, [](int, int) { return kRed; }));
    ASSERT_TRUE(WriteWholeFile(folder / "one.ini", Section("One", 1, {{"red.png", 1, 1, 2, 2}})));
    HMODULE imageLibrary = LoadLibraryA(ImageLibraryPath().c_str());
    ASSERT_NE(imageLibrary, nullptr);
    {
        Skin skin;
        ASSERT_TRUE(skin.Create((folder / "PLSkin3.dll").c_str()));
        Canvas canvas(4, 4, kPaper);
        EXPECT_TRUE(skin->LoadAndDraw("one.ini", "One", canvas.Dc()));
        EXPECT_EQ(canvas.At(1, 1), kRed);
    }
    FreeLibrary(imageLibrary);
}

TEST_F(SkinFixture, ErrorTextNeedsMoreThanThirtyCharacters) {
    ASSERT_FALSE(skin_->LoadSkin(nullptr, "absent.ini", "Any"));
    char small[31];
    std::memset(small, 'x', sizeof small);
    DWORD code = 77;
    // A size of 30 is refused; nothing is written and the caller's code stays 77.
    EXPECT_FALSE(skin_->GetErrorText(&code, small, 30));
    EXPECT_EQ(small[0], 'x');  // nothing written
    EXPECT_EQ(code, 77u);

    // The refusal itself is now the pending error.
    EXPECT_EQ(ErrorText(&code), "Not enough buffer size.");
    EXPECT_EQ(code, 1u);
    // Reported once: the code is reset.
    EXPECT_EQ(ErrorText(&code), "");
    EXPECT_EQ(code, 0u);
}

TEST_F(SkinFixture, ErrorCodeAloneWithoutATextBuffer) {
    ASSERT_FALSE(skin_->LoadSkin(nullptr, "absent.ini", "Any"));
    DWORD code = 0;
    // A null buffer with size 0 still returns the code; the second call shows that this counts as
    // reading the error.
    EXPECT_TRUE(skin_->GetErrorText(&code, nullptr, 0));
    EXPECT_EQ(code, 2u);
    EXPECT_TRUE(skin_->GetErrorText(&code, nullptr, 0));
    EXPECT_EQ(code, 0u);
}

TEST_F(SkinFixture, ErrorTextsAreTranslatedThroughTheSkinFoldersLanguageSection) {
    // The keys of the Language section are the English error texts and their values are the
    // replacements; the file sits in the skin folder.
    ASSERT_TRUE(
        Ini("PLSkin.ini",
            "[Language]\r\n"
            "Open file failed.=Skin settings are missing\r\n"
            "The skin number is zero.=A translation far longer than the thirty characters\r\n"));
    struct {
        const char* section;  // of absent.ini, or of a file without it
        const char* iniName;
        short size;
        const char* text;
    } cases[] = {
        {"Any", "absent.ini", 64, "Skin settings are missing"},
        {"Missing", "PLSkin.ini", 64, "A translation far longer than the thirty characters"},
        {"Missing", "PLSkin.ini", 31, "A translation far longer than "},  // cut to the buffer
    };
    for (const auto& c : cases) {
        // Reading section Missing from PLSkin.ini gives count zero, so that case produces the
        // zero-count text translated.
        EXPECT_FALSE(skin_->LoadSkin(nullptr, c.iniName, c.section));
        char text[64];
        DWORD code = 0;
        // The buffer is 64 bytes, but only c.size is passed, so the third case is cut short.
        EXPECT_TRUE(skin_->GetErrorText(&code, text, c.size));
        EXPECT_STREQ(text, c.text);
    }

    // A text the language section does not name stays English.
    ASSERT_TRUE(Ini("notapicture.png", "plain text"));
    ASSERT_TRUE(Ini("broken.ini", Section("Broken", 1, {{"notapicture.png", 0, 0, 4, 4}})));
    EXPECT_FALSE(skin_->LoadSkin(nullptr, "broken.ini", "Broken"));
    DWORD code = 0;
    EXPECT_EQ(ErrorText(&code), "Create image file failure.");
}

TEST(SkinObjects, ReleaseHandsBackTheModuleOnlyWhenTheLastReferenceGoes) {
    HMODULE library = LoadLibraryA(SkinLibraryPath().c_str());
    ASSERT_NE(library, nullptr);
    auto create = reinterpret_cast<PlCreateClassOnceFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "CreateClassOnce")));
    ASSERT_NE(create, nullptr);
    auto* first = static_cast<PlSkinObject*>(create(library));
    // Two calls give two distinct objects from one library.
    auto* second = static_cast<PlSkinObject*>(create(library));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);  // nothing shared between objects

    EXPECT_TRUE(first->AddRef());
    EXPECT_EQ(first->Release(), nullptr);
    // With two references held, only the second Release returns the library handle.
    EXPECT_EQ(first->Release(), library);
    first->Destroy(1);
    // The second object keeps its own count of one, so its first Release returns the handle even
    // though the first object got there earlier.
    EXPECT_EQ(second->Release(), library);
    second->Destroy(1);
    FreeLibrary(library);
}
