// Decoding of the picture files the skins use (BMP, PNG, JPEG) and their
// delivery as 24-bit device-independent rows. Plain C++, no Windows API.
#pragma once

#include <cstddef>
#include <vector>

// A decoded picture: rows top first, three bytes per pixel (red, green, blue).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Largest width or height accepted; anything beyond is refused as damaged.
constexpr int kMaxPictureSide = 16384;

// Decodes the file at `path`. False, with `out` emptied, when the file is
// missing, damaged, of an unknown kind or beyond kMaxPictureSide.
bool LoadPicture(const char* path, Picture* out);

// Writes `picture` into `dest` as `height` rows of `stride` bytes, top row
// first, each pixel blue, green, red, resampled when width and height differ
// from the picture's own. Padding bytes are left as they are. False when the
// sizes are not positive, the stride is shorter than a row or the picture
// is empty.
bool WriteBgrRows(const Picture& picture, int width, int height, std::size_t stride,
                  unsigned char* dest);
