/*
 * Converts button picture rows from the image library's layout into a bitmap's.
 */
#include "DibRows.h"

#include <cstring>

// Width 3: 9 pixel bytes, padded to 10 here and to 12 by DibRowBytes.
int ImageRowBytes(int width) { return (width * 24 + 15) / 16 * 2; }

int DibRowBytes(int width) { return (width * 24 + 31) / 32 * 4; }

std::vector<uint8_t> TopDownToDib(const uint8_t* rows, size_t size, int width, int height) {
    // Larger pictures than any window holds are refused rather than
    // letting the row arithmetic overflow.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || !rows) return {};
    size_t in = static_cast<size_t>(ImageRowBytes(width));
    size_t out = static_cast<size_t>(DibRowBytes(width));
    if (size < in * static_cast<size_t>(height)) return {};
    std::vector<uint8_t> dib(out * static_cast<size_t>(height), 0);
    size_t pixels = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        std::memcpy(&dib[out * static_cast<size_t>(height - 1 - y)], rows + in * static_cast<size_t>(y), pixels);
    return dib;
}
