/*
 * Plain arithmetic for the skin's pixels: row and image sizes with overflow checks, an in-place
 * vertical flip, saturated rectangle sums, the choice between copying, cropping and stretching,
 * and the texts of the error codes.
 */
#include "SkinPixels.h"

#include <cstring>

long SkinRowStride(long width) {
    if (width <= 0) return 0;
    // (width+1)*3/4*4 rounds 3*width bytes up to a multiple of 4. Width 5 gives 15 bytes padded to
    // 16; width 4 gives exactly 12. The sum is done in 64 bits so that a large width cannot
    // overflow before the check.
    const long long stride = (static_cast<long long>(width) + 1) * 3 / 4 * 4;
    return stride > 0x7fffffffLL ? 0 : static_cast<long>(stride);
}

std::size_t SkinImageBytes(long stride, long height, std::size_t limit) {
    if (stride <= 0 || height <= 0) return 0;
    // The product is taken in 64 bits, so stride times height cannot wrap before it is compared
    // with limit.
    const unsigned long long total =
        static_cast<unsigned long long>(stride) * static_cast<unsigned long long>(height);
    return total > limit ? 0 : static_cast<std::size_t>(total);
}

void FlipRows(unsigned char* pixels, std::size_t stride, long height, unsigned char* spareRow) {
    // Runs height/2 swaps: for height 5, row 0 swaps with row 4 and row 1 with row 3. A height of
    // 0, 1 or less does nothing.
    for (long top = 0; top < height / 2; ++top) {
        unsigned char* upper = pixels + stride * static_cast<std::size_t>(top);
        unsigned char* lower = pixels + stride * static_cast<std::size_t>(height - 1 - top);
        std::memcpy(spareRow, upper, stride);
        std::memcpy(upper, lower, stride);
        std::memcpy(lower, spareRow, stride);
    }
}

static long Saturated(long long value) {
    if (value > 0x7fffffffLL) return 0x7fffffffL;
    if (value < -0x7fffffffLL - 1) return -0x7fffffffL - 1;
    return static_cast<long>(value);
}

long SaturatedSum(long a, long b) { return Saturated(static_cast<long long>(a) + b); }

long SaturatedSpan(long from, long to) { return Saturated(static_cast<long long>(to) - from); }

BlitPlan PlanBlit(long imageWidth, long imageHeight, long targetWidth, long targetHeight) {
    // Examples: image 200x100 on target 150x80 is cropped to 150x80; image 100x100 on target
    // 150x80 is stretched whole.
    if (imageWidth == targetWidth && imageHeight == targetHeight)
        return {true, imageWidth, imageHeight};
    if (imageWidth >= targetWidth && imageHeight >= targetHeight)
        return {false, targetWidth, targetHeight};
    return {false, imageWidth, imageHeight};
}

const char* SkinErrorText(unsigned long code) {
    static const char* const texts[] = {
        "Not enough buffer size.",
        "Open file failed.",
        "The skin number is zero.",
        "Load PLImgRW3.dll failure.",
        "Create image file failure.",
        "Memory allocation failed.",
        "Retrieve image data failure.",
    };
    // Codes count from 1 to match the codes Fail stores, so 0 (no error) gives null.
    if (code < 1 || code > sizeof texts / sizeof texts[0]) return nullptr;
    return texts[code - 1];
}
