// Decoding and delivery of the image read stand-in: 24-bit rows, blue first,
// top row first, at the size asked for.
#include "PictureFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <stb_image_write.h>

namespace {

// One pixel as the test writes it, red first.
struct Rgb {
    unsigned char r, g, b;
};

// A picture file in the test's folder, removed when the test ends.
class PictureFixture : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& path : written_) std::remove(path.c_str());
    }

    // Every name is recorded for TearDown to delete, even if the file is never written.
    std::string Path(const char* name) {
        std::string path = std::string("picture-test-") + name;
        written_.push_back(path);
        return path;
    }

    // Writes a w x h picture whose pixel (x, y) is colour(x, y), top row first.
    template <typename Colour>
    std::string WritePng(const char* name, int w, int h, Colour colour) {
        std::vector<unsigned char> rgb;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgb c = colour(x, y);
                // Rows are packed with no padding, so the PNG stride is w * 3.
                rgb.insert(rgb.end(), {c.r, c.g, c.b});
            }
        std::string path = Path(name);
        // An empty path makes the caller's load fail where it is checked.
        return stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3) ? path : std::string();
    }

    std::vector<std::string> written_;
};

// Red grows with the column and green with the row, while blue stays 200, e.g. (4, 2) gives r 41,
// g 42, b 200. A swapped channel or reversed row order then shows as a mismatch.
Rgb Coded(int x, int y) {
    return {static_cast<unsigned char>(10 * x + 1), static_cast<unsigned char>(20 * y + 2), 200};
}

}  // namespace

TEST_F(PictureFixture, OwnSizeArrivesBlueFirstTopRowFirstWithPaddingUntouched) {
    std::string path = WritePng("coded.png", 5, 3, Coded);
    Picture picture;
    ASSERT_TRUE(LoadPicture(path.c_str(), &picture));
    EXPECT_EQ(picture.width, 5);
    EXPECT_EQ(picture.height, 3);

    const std::size_t stride = 16;  // 15 bytes of pixels, one of padding
    // Filling with 0xAB lets the test see whether the padding byte was written.
    std::vector<unsigned char> rows(stride * 3, 0xAB);
    ASSERT_TRUE(WriteBgrRows(picture, 5, 3, stride, rows.data()));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const unsigned char* p = &rows[stride * y + 3 * x];
            Rgb want = Coded(x, y);
            EXPECT_EQ(p[0], want.b) << x << "," << y;
            EXPECT_EQ(p[1], want.g) << x << "," << y;
            EXPECT_EQ(p[2], want.r) << x << "," << y;
        }
        // Byte 15 is the one padding byte after five 3-byte pixels.
        EXPECT_EQ(rows[stride * y + 15], 0xAB) << "padding of row " << y;
    }
}

// 40x20 is delivered as 10x5. Column 0 comes from the red half and column 9 from the blue half, so
// a crop of the left part would fail the right-hand checks.
TEST_F(PictureFixture, OtherSizeIsResampledNotCut) {
    // Left half red, right half blue: scaled down, both halves must remain.
    std::string path = WritePng("halves.png", 40, 20, [](int x, int) {
        return x < 20 ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
    });
    Picture picture;
    ASSERT_TRUE(LoadPicture(path.c_str(), &picture));
    const std::size_t stride = 10 * 3;
    std::vector<unsigned char> rows(stride * 5);
    ASSERT_TRUE(WriteBgrRows(picture, 10, 5, stride, rows.data()));
    for (int y = 0; y < 5; ++y) {
        const unsigned char* left = &rows[stride * y];
        const unsigned char* right = &rows[stride * y + 3 * 9];
        // Rows come blue first, so byte 2 is red and byte 0 is blue.
        EXPECT_GT(left[2], 200) << y;
        EXPECT_LT(left[0], 50) << y;
        EXPECT_GT(right[0], 200) << y;
        EXPECT_LT(right[2], 50) << y;
    }
}

TEST_F(PictureFixture, BitmapFilesAreReadAsWell) {
    std::vector<unsigned char> rgb = {255, 0, 0, 0, 255, 0};  // one row: red, green
    std::string path = Path("two.bmp");
    ASSERT_TRUE(stbi_write_bmp(path.c_str(), 2, 1, 3, rgb.data()));
    Picture picture;
    ASSERT_TRUE(LoadPicture(path.c_str(), &picture));
    // A stride of 8 holds the two 3-byte pixels plus two spare bytes. rows[2] is the red of the
    // first pixel and rows[4] the green of the second.
    unsigned char rows[8] = {};
    ASSERT_TRUE(WriteBgrRows(picture, 2, 1, sizeof rows, rows));
    EXPECT_EQ(rows[2], 255);
    EXPECT_EQ(rows[4], 255);
}

TEST_F(PictureFixture, UnreadableFilesAreRefused) {
    std::string damaged = Path("damaged.png");
    std::FILE* file = std::fopen(damaged.c_str(), "wb");
    ASSERT_TRUE(file);
    std::fputs("\x89PNG\r\n\x1a\nnot really", file);
    std::fclose(file);

    // A missing file, a file with only a PNG signature and no real data, an empty path and null.
    // Each must fail and leave the Picture empty.
    const char* paths[] = {"picture-test-missing.png", damaged.c_str(), "", nullptr};
    for (const char* path : paths) {
        Picture picture;
        EXPECT_FALSE(LoadPicture(path, &picture)) << (path ? path : "(null)");
        EXPECT_EQ(picture.width, 0);
        EXPECT_TRUE(picture.rgb.empty());
    }
}

TEST_F(PictureFixture, DeliveryRefusesSizesItCannotFill) {
    std::string path = WritePng("small.png", 4, 4, Coded);
    Picture picture;
    ASSERT_TRUE(LoadPicture(path.c_str(), &picture));
    std::vector<unsigned char> rows(64);
    struct {
        int width, height;
        std::size_t stride;
    } cases[] = {{4, 4, 11}, {0, 4, 12}, {4, -1, 12}, {kMaxPictureSide + 1, 1, 1 << 20}};
    for (const auto& c : cases)
        EXPECT_FALSE(WriteBgrRows(picture, c.width, c.height, c.stride, rows.data()))
            << c.width << "x" << c.height << " stride " << c.stride;
    // A null destination is refused, and so is a Picture that was never loaded.
    EXPECT_FALSE(WriteBgrRows(picture, 4, 4, 12, nullptr));
    EXPECT_FALSE(WriteBgrRows(Picture(), 4, 4, 12, rows.data()));
}
