// The objects as a module built by another compiler sees them: a table
// pointer at the start of the object, one thiscall function per slot.
#include "SkinCanvas.h"
#include "SkinLibraries.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// GCC and Clang spelling of the thiscall convention, which passes self in ECX on 32-bit x86.
#define THISCALL __attribute__((thiscall))

// Each field stands for one slot of the skin object's table, in table order, so reordering fields
// calls the wrong function.
struct ForeignSkinTable {
    void(THISCALL* destroy)(void* self, unsigned flags);
    BOOL(THISCALL* addRef)(void* self);
    HMODULE(THISCALL* release)(void* self);
    BOOL(THISCALL* setSkinFolder)(void* self, const char* folder);
    BOOL(THISCALL* loadAndDraw)(void* self, const char* iniName, const char* section, HDC dc);
    BOOL(THISCALL* loadIntoRectAndDraw)(void* self, const char* iniName, const char* section,
                                        const RECT* target, HDC dc);
    BOOL(THISCALL* getErrorText)(void* self, DWORD* code, char* text, short size);
    BOOL(THISCALL* loadSkin)(void* self, const char* folder, const char* iniName,
                             const char* section);
    BOOL(THISCALL* draw)(void* self, HDC dc);
};

// The image object's table uses the same first three slots as the skin table, followed by its own
// three.
struct ForeignImageTable {
    void(THISCALL* destroy)(void* self, unsigned flags);
    BOOL(THISCALL* addRef)(void* self);
    HMODULE(THISCALL* release)(void* self);
    BOOL(THISCALL* open)(void* self, const char* path, void* info, int one, BITMAP* desc);
    BOOL(THISCALL* read)(void* self, void* info, int one, BITMAP* desc, int zero1, int zero2);
    BOOL(THISCALL* close)(void* self);
};

template <typename Table>
const Table& TableOf(void* object) {
    // The object's first word points to its table, so the object pointer is dereferenced twice.
    return **static_cast<Table**>(object);
}

void* CreateThrough(HMODULE library) {
    FARPROC create = GetProcAddress(library, "CreateClassOnce");
    if (!create) return nullptr;
    // CreateClassOnce is called as stdcall with the library's own handle; a null handle yields no
    // object.
    return reinterpret_cast<void*(__stdcall*)(HMODULE)>(reinterpret_cast<void*>(create))(library);
}

// The 88-byte info record as a foreign caller fills it.
struct Info {
    // 88 bytes in all: the 4-byte size field followed by 84 zeroed bytes.
    DWORD size = 88;
    BYTE rest[84] = {};
};

}  // namespace

TEST(ForeignCaller, SkinObjectSlotsInOrder) {
    TempFolder folder("skin-foreign");
    ASSERT_TRUE(CopyFileA(ImageLibraryPath().c_str(), (folder / "PLImgRW3.dll").c_str(), FALSE));
    ASSERT_TRUE(WritePicture(folder / "red.png", 3, 3, [](int, int) { return Rgb(255, 0, 0); }));
    ASSERT_TRUE(WriteWholeFile(folder / "skin.ini",
                               "[Look]\r\nSkinNumber=1\r\nSkin1=Red\r\n"
                               "[Red]\r\nBmpFile=red.png\r\nx=1\r\ny=1\r\nW=3\r\nH=3\r\n"));

    HMODULE library = LoadLibraryA(SkinLibraryPath().c_str());
    ASSERT_NE(library, nullptr);
    void* skin = CreateThrough(library);
    ASSERT_NE(skin, nullptr);
    const auto& slots = TableOf<ForeignSkinTable>(skin);

    EXPECT_EQ(slots.setSkinFolder(skin, folder.Path().c_str()), 1);
    Canvas canvas(8, 8, Rgb(0, 0, 0));
    // A null folder makes the skin folder the place to look, and a missing ini fails with code 2.
    EXPECT_FALSE(slots.loadSkin(skin, nullptr, "absent.ini", "Look"));
    DWORD code = 0;
    char text[64] = {};
    EXPECT_EQ(slots.getErrorText(skin, &code, text, sizeof text), 1);
    EXPECT_EQ(code, 2u);
    EXPECT_STREQ(text, "Open file failed.");

    EXPECT_TRUE(slots.loadSkin(skin, nullptr, "skin.ini", "Look"));
    EXPECT_TRUE(slots.draw(skin, canvas.Dc()));
    // The entry's 3 x 3 picture sits at x=1, y=1, so it covers 1..3 on both axes and (2,2) is red.
    EXPECT_EQ(canvas.At(2, 2), Rgb(255, 0, 0));

    canvas.Fill(0);
    EXPECT_TRUE(slots.loadAndDraw(skin, "skin.ini", "Look", canvas.Dc()));
    EXPECT_EQ(canvas.At(3, 3), Rgb(255, 0, 0));

    canvas.Fill(0);
    const RECT target = {4, 4, 7, 7};
    // The target rectangle replaces the entry's own position, so (5,5) inside 4..7 turns red while
    // (2,2) keeps the black fill.
    EXPECT_TRUE(slots.loadIntoRectAndDraw(skin, "skin.ini", "Look", &target, canvas.Dc()));
    EXPECT_EQ(canvas.At(5, 5), Rgb(255, 0, 0));
    EXPECT_EQ(canvas.At(2, 2), 0u);

    EXPECT_TRUE(slots.addRef(skin));
    // After AddRef the count is two, so this Release drops it to one and returns no module.
    EXPECT_EQ(slots.release(skin), nullptr);
    HMODULE handBack = slots.release(skin);
    EXPECT_EQ(handBack, library);
    // Destroy is called only after the last Release, and the handle that Release returned is then
    // freed.
    slots.destroy(skin, 1);
    FreeLibrary(handBack);
}

TEST(ForeignCaller, ImageObjectSlotsInOrder) {
    TempFolder folder("imgrw-foreign");
    // Row y is grey 40 * y: top row first is easy to see.
    ASSERT_TRUE(WritePicture(folder / "rows.png", 5, 3,
                             [](int x, int y) { return Rgb(40 * y, 40 * y, x == 0 ? 255 : 0); }));

    HMODULE library = LoadLibraryA(ImageLibraryPath().c_str());
    ASSERT_NE(library, nullptr);
    void* image = CreateThrough(library);
    ASSERT_NE(image, nullptr);
    const auto& slots = TableOf<ForeignImageTable>(image);

    Info info;
    BITMAP desc = {};
    unsigned char pixels[16 * 3] = {};
    desc.bmBits = pixels;
    desc.bmWidth = 5;
    desc.bmHeight = 3;
    desc.bmWidthBytes = 16;
    // Read fails when no file has been opened first, even with a complete descriptor.
    EXPECT_FALSE(slots.read(image, &info, 1, &desc, 0, 0));  // nothing open
    EXPECT_FALSE(slots.open(image, (folder / "absent.png").c_str(), &info, 1, &desc));

    desc = {};
    // The descriptor is cleared so that the sizes checked next come from Open alone.
    ASSERT_TRUE(slots.open(image, (folder / "rows.png").c_str(), &info, 1, &desc));
    EXPECT_EQ(desc.bmWidth, 5);
    EXPECT_EQ(desc.bmHeight, 3);
    // 5 pixels of 3 bytes is 15, padded to 16; the 2-byte rule gives (5*24+15)/16*2 = 16 as well.
    desc.bmWidthBytes = 16;
    desc.bmBits = pixels;
    Info readInfo;
    ASSERT_TRUE(slots.read(image, &readInfo, 1, &desc, 0, 0));
    for (int y = 0; y < 3; ++y) {
        // Pixel bytes come in blue, green, red order; column 0 has blue 255, and the red byte at
        // offset 2 is 40 * y.
        EXPECT_EQ(pixels[16 * y + 0], 255) << "blue first, row " << y;
        EXPECT_EQ(pixels[16 * y + 2], 40 * y) << "top row first, row " << y;
    }
    EXPECT_TRUE(slots.close(image));

    // The button loader's way: the descriptor set to another size first and
    // the byte at offset 4 of the read record set to 2.
    ASSERT_TRUE(slots.open(image, (folder / "rows.png").c_str(), &info, 1, &desc));
    // 10 bytes per row times 6 rows.
    unsigned char scaled[10 * 6] = {};
    desc.bmWidth = 3;
    desc.bmHeight = 6;
    desc.bmWidthBytes = (3 * 24 + 15) / 16 * 2;  // rows padded to 2 bytes: 10
    desc.bmBits = scaled;
    Info scaledInfo;
    scaledInfo.rest[0] = 2;
    ASSERT_TRUE(slots.read(image, &scaledInfo, 1, &desc, 0, 0));
    // The source rows have red 0, 40 and 80, so after scaling the top row's red byte is below the
    // bottom row's.
    EXPECT_LT(scaled[2], scaled[10 * 5 + 2]);  // darker at the top than at the bottom
    EXPECT_TRUE(slots.close(image));

    // A single reference is held here, so the first Release already returns the module.
    HMODULE handBack = slots.release(image);
    EXPECT_EQ(handBack, library);
    slots.destroy(image, 1);
    FreeLibrary(handBack);
}
