// Pixel-row rules of the skin library, kept free of the Windows API so that
// they are checked natively as well.
#pragma once

#include <cstddef>

// Bytes per 24-bit row padded to a multiple of 4; 0 for a width that is not
// positive or whose row would not fit a 32-bit signed length.
long SkinRowStride(long width);

// Bytes of a whole image of `height` rows of `stride` bytes; 0 when either is
// not positive or the total exceeds `limit`.
std::size_t SkinImageBytes(long stride, long height, std::size_t limit);

// Turns the rows of `pixels` upside down (row i swaps with row height-1-i;
// the middle row of an odd height stays). `spareRow` holds one row.
void FlipRows(unsigned char* pixels, std::size_t stride, long height, unsigned char* spareRow);

// a + b and b - a, held to the 32-bit signed range: rectangles come from
// settings files and must not overflow.
long SaturatedSum(long a, long b);
long SaturatedSpan(long from, long to);

// How one image is put onto its target rectangle.
struct BlitPlan {
    bool unscaled;  // same size: copied pixel for pixel
    long sourceWidth;
    long sourceHeight;  // the part of the image taken, from its lower-left corner
};

// An image exactly the target's size is copied; one at least as wide and as
// high is cut to the target from its lower-left corner; any other is
// stretched whole.
BlitPlan PlanBlit(long imageWidth, long imageHeight, long targetWidth, long targetHeight);

// The English text of an error code 1 to 7; null for any other code.
const char* SkinErrorText(unsigned long code);
