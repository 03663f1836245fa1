// The skin art as it ships: every background section of BgSkin.ini and every
// picture of BttnSkin.ini goes through the real libraries, so broken art
// fails here. A PNG of each background is left in the build folder for review.
#include "SkinCanvas.h"
#include "SkinLibraries.h"
#include "WinePaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Names in a section list as GetPrivateProfileSectionNamesA and
// GetPrivateProfileSectionA return them: NUL-separated, ending in two NULs.
std::vector<std::string> Split(const std::vector<char>& list) {
    std::vector<std::string> names;
    for (const char* p = list.data(); *p; p += std::strlen(p) + 1) names.emplace_back(p);
    return names;
}

const unsigned kPaper = Rgb(255, 0, 255);

// Width and height of a picture file as the image library describes it;
// (0, 0) when it cannot be opened.
std::pair<int, int> PictureSize(const std::string& path) {
    Imager image;
    if (!image.Create(ImageLibraryPath().c_str())) return {0, 0};
    PlImageInfo info = {};
    info.size = sizeof info;
    BITMAP desc = {};
    if (!image->Open(path.c_str(), &info, 1, &desc)) return {0, 0};
    image->Close();
    return {int(desc.bmWidth), int(desc.bmHeight)};
}

}  // namespace

TEST(ShippedSkinArt, EveryBackgroundLoadsAndCoversItsWindow) {
    const std::string bg = ShippedArtFolder() + "\\BG";
    const std::string ini = bg + "\\BgSkin.ini";
    struct {
        const char* section;
        int width, height;
    } windows[] = {
        {"ZELBGSkin", 640, 480},   {"Step1BGSkin", 640, 480}, {"Step2BGSkin", 640, 480},
        {"Step3BGSkin", 640, 480}, {"Step4BGSkin", 640, 480}, {"Step5BGSkin", 640, 480},
        {"BGSkin", 430, 370},      {"ExistBGSkin", 430, 370}, {"EditBGSkin", 400, 550},
    };
    std::vector<char> list(8192);
    GetPrivateProfileSectionNamesA(list.data(), DWORD(list.size()), ini.c_str());
    std::vector<std::string> present = Split(list);
    std::set<std::string> sections(present.begin(), present.end());

    for (const auto& w : windows) {
        SCOPED_TRACE(w.section);
        EXPECT_TRUE(sections.count(w.section));
        Skin skin;
        ASSERT_TRUE(skin.Create(SkinLibraryPath().c_str()));
        skin->SetSkinFolder(WinPathOf(ZEL_IMAGE_LIBRARY_FOLDER).c_str());
        ASSERT_TRUE(skin->LoadSkin(bg.c_str(), "BgSkin.ini", w.section));

        Canvas canvas(w.width + 10, w.height + 10, kPaper);
        ASSERT_TRUE(skin->Draw(canvas.Dc()));
        EXPECT_NE(canvas.At(0, 0), kPaper);
        EXPECT_NE(canvas.At(w.width - 1, w.height - 1), kPaper);
        EXPECT_EQ(canvas.At(w.width, w.height - 1), kPaper);
        EXPECT_EQ(canvas.At(w.width - 1, w.height), kPaper);
        EXPECT_TRUE(canvas.SavePng(ReviewFolder() + "\\background-" + w.section + ".png", w.width,
                                   w.height));

        // Each picture is drawn at its own size: a smaller one would be
        // stretched over the window and come out blurred.
        const int count = GetPrivateProfileIntA(w.section, "SkinNumber", 0, ini.c_str());
        for (int number = 1; number <= count; ++number) {
            char entry[MAX_PATH] = {}, file[MAX_PATH] = {};
            GetPrivateProfileStringA(w.section, ("Skin" + std::to_string(number)).c_str(), "", entry,
                                     sizeof entry, ini.c_str());
            GetPrivateProfileStringA(entry, "BmpFile", "", file, sizeof file, ini.c_str());
            SCOPED_TRACE(file);
            EXPECT_EQ(PictureSize(bg + "\\" + file), std::make_pair(w.width, w.height));
        }
    }
}

TEST(ShippedSkinArt, EveryButtonPictureLoadsAtItsButtonsSize) {
    const std::string folder = ShippedArtFolder() + "\\Button";
    const std::string ini = folder + "\\BttnSkin.ini";
    struct {
        const char* base;
        int width, height;
        bool disabled;
    } buttons[] = {
        {"Existing", 144, 46, true}, {"Create", 144, 46, true},  {"Start", 84, 34, false},
        {"Back", 92, 40, false},     {"Next", 92, 40, false},    {"Complete", 92, 40, false},
        {"Save", 92, 40, false},     {"Open", 30, 22, false},    {"Cancel", 84, 34, true},
        {"Connect", 84, 34, true},   {"Import", 41, 27, true},   {"Export", 41, 27, true},
        {"Delete", 41, 27, true},    {"Edit", 41, 27, true},     {"Up", 41, 27, true},
        {"Down", 41, 27, true},      {"Test", 41, 27, true},
    };
    std::set<std::string> expected;
    for (const auto& b : buttons) {
        for (const char* look : {"G", "F", "D"}) {
            if (*look == 'D' && !b.disabled) continue;
            const std::string name = std::string(b.base) + look;
            expected.insert(name);
            SCOPED_TRACE(name);
            char file[MAX_PATH] = {};
            GetPrivateProfileStringA("BttnSkins", name.c_str(), "", file, sizeof file, ini.c_str());
            ASSERT_STRNE(file, "");

            Imager image;
            ASSERT_TRUE(image.Create(ImageLibraryPath().c_str()));
            PlImageInfo info = {};
            info.size = sizeof info;
            BITMAP desc = {};
            ASSERT_TRUE(image->Open((folder + "\\" + file).c_str(), &info, 1, &desc));
            EXPECT_EQ(desc.bmWidth, b.width);
            EXPECT_EQ(desc.bmHeight, b.height);
            // Read as the button loader reads it: at the button's size.
            desc.bmWidth = b.width;
            desc.bmHeight = b.height;
            desc.bmWidthBytes = (b.width * 24 + 15) / 16 * 2;
            std::vector<unsigned char> pixels(desc.bmWidthBytes * b.height);
            desc.bmBits = pixels.data();
            PlImageInfo readInfo = {};
            readInfo.size = sizeof readInfo;
            readInfo.mode = kPlImageInfoScaled;
            EXPECT_TRUE(image->Read(&readInfo, 1, &desc, 0, 0));
            image->Close();
        }
    }

    // Save also serves the edit dialog's 84 x 34 button, scaled by the loader.
    std::vector<char> list(16384);
    GetPrivateProfileSectionA("BttnSkins", list.data(), DWORD(list.size()), ini.c_str());
    std::set<std::string> listed;
    for (const std::string& line : Split(list)) listed.insert(line.substr(0, line.find('=')));
    EXPECT_EQ(listed, expected);
}

TEST(ShippedSkinArt, HandCursorLoads) {
    HCURSOR hand = LoadCursorFromFileA((ShippedArtFolder() + "\\hand.cur").c_str());
    ASSERT_NE(hand, nullptr);
    DestroyCursor(hand);
}
