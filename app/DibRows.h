// Pixel rows of button pictures: the image library delivers 24-bit rows top
// first, padded to 2 bytes; a device-independent bitmap wants them bottom
// first, padded to 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Bytes per 24-bit row as the image library fills it (multiple of 2).
int ImageRowBytes(int width);
// Bytes per 24-bit row of a device-independent bitmap (multiple of 4).
int DibRowBytes(int width);

// Turns `height` rows of ImageRowBytes(width) (top row first) into
// DibRowBytes(width) rows, bottom row first. Empty when the input is too
// short or the size is not positive.
std::vector<uint8_t> TopDownToDib(const uint8_t* rows, size_t size, int width, int height);
