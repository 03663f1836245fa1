// Row rules of the skin library: stride, flip and how an image meets its target.
#include "SkinPixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(SkinPixels, RowStrideIsThePaddedTwentyFourBitRow) {
    struct {
        long width;
        long expected;
    } cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {7, 24}, {640, 1920}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) EXPECT_EQ(SkinRowStride(c.width), c.expected) << c.width;
}

TEST(SkinPixels, ImageBytesRefuseOverflowAndEmptySizes) {
    EXPECT_EQ(SkinImageBytes(12, 5, 1000), 60u);
    EXPECT_EQ(SkinImageBytes(0x7fffffffL, 0x7fffffffL, std::size_t(1) << 30), 0u);
    EXPECT_EQ(SkinImageBytes(12, 100, 1000), 0u);
    EXPECT_EQ(SkinImageBytes(12, 0, 1000), 0u);
    EXPECT_EQ(SkinImageBytes(-4, 2, 1000), 0u);
}

// Rows are one byte each (plus padding) so that their order reads as a word.
static std::string Flipped(const std::string& rows, std::size_t stride) {
    std::vector<unsigned char> pixels(rows.begin(), rows.end());
    std::vector<unsigned char> spare(stride);
    FlipRows(pixels.data(), stride, long(rows.size() / stride), spare.data());
    return std::string(pixels.begin(), pixels.end());
}

TEST(SkinPixels, FlipTurnsRowsUpsideDownAndKeepsTheMiddleRow) {
    struct {
        const char* rows;
        std::size_t stride;
        const char* expected;
    } cases[] = {
        {"abcd", 1, "dcba"},
        {"abc", 1, "cba"},  // odd height: the middle row stays
        {"a", 1, "a"},      // height 1: unchanged
        {"a1b2c3", 2, "c3b2a1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Flipped(c.rows, c.stride), c.expected) << c.rows;
}

TEST(SkinPixels, PlanCopiesCutsOrStretches) {
    struct {
        long imageW, imageH, targetW, targetH;
        bool unscaled;
        long sourceW, sourceH;
    } cases[] = {
        {40, 20, 40, 20, true, 40, 20},     // same size: copied
        {100, 50, 40, 20, false, 40, 20},   // larger: cut to the target
        {100, 20, 40, 20, false, 40, 20},   // as high, wider: cut
        {40, 20, 100, 50, false, 40, 20},   // smaller: stretched whole
        {100, 10, 40, 20, false, 100, 10},  // wider but lower: stretched whole
    };
    for (const auto& c : cases) {
        BlitPlan plan = PlanBlit(c.imageW, c.imageH, c.targetW, c.targetH);
        EXPECT_EQ(plan.unscaled, c.unscaled) << c.imageW << "x" << c.imageH;
        EXPECT_EQ(plan.sourceWidth, c.sourceW) << c.imageW << "x" << c.imageH;
        EXPECT_EQ(plan.sourceHeight, c.sourceH) << c.imageW << "x" << c.imageH;
    }
}

TEST(SkinPixels, RectangleArithmeticStaysInRange) {
    const long top = 0x7fffffffL, bottom = -0x7fffffffL - 1;
    struct {
        long a, b, sum, span;  // span: b - a
    } cases[] = {
        {10, 20, 30, 10},
        {-5, 3, -2, 8},
        {100, top, top, top - 100},
        {-100, top, top - 100, top},
        {100, bottom, bottom + 100, bottom},
        {bottom, -1, bottom, top},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaturatedSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatedSpan(c.a, c.b), c.span) << c.b << " - " << c.a;
    }
}
