/*
 * Decodes BMP, PNG and JPEG files with the stb_image library built into this file, and copies the
 * result into a caller's row buffer. LoadPicture fills a Picture with tightly packed RGB rows, and
 * WriteBgrRows later reads that Picture, resampling through stb_image_resize only when the
 * requested size differs. The Picture is the only state passed between them, and WriteBgrRows
 * checks that its buffer holds width × height × 3 bytes before reading it.
 */
#include "PictureFile.h"

#include <new>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wtype-limits"
#endif
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO_UTF8
// With this limit stb_image refuses larger images itself, before allocating pixels for them.
#define STBI_MAX_DIMENSIONS kMaxPictureSide
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

bool LoadPicture(const char* path, Picture* out) {
    *out = Picture();
    if (!path || !*path) return false;
    int width = 0, height = 0, channels = 0;
    // Asking for 3 components makes stb_image convert grey, grey-alpha and RGBA sources to RGB, so
    // the copy below can assume three bytes per pixel.
    unsigned char* pixels = stbi_load(path, &width, &height, &channels, 3);
    if (!pixels) return false;
    bool ok = width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
    if (ok) {
        try {
            out->rgb.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 3);
            out->width = width;
            out->height = height;
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    stbi_image_free(pixels);
    // The decoder's buffer is freed on every path, and a partly filled Picture is emptied so that
    // a failure leaves out empty.
    if (!ok) *out = Picture();
    return ok;
}

bool WriteBgrRows(const Picture& picture, int width, int height, std::size_t stride,
                  unsigned char* dest) {
    if (!dest || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        return false;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3)
        return false;
    // The side limit keeps rowBytes × height under 2^30 (16384 × 3 × 16384 = 805,306,368), so
    // these products can't wrap. A width of 101 gives 303 row bytes, so a four-byte-aligned stride
    // of 304 leaves one padding byte per row.
    const std::size_t rowBytes = std::size_t(width) * 3;
    if (stride < rowBytes) return false;

    const unsigned char* source = picture.rgb.data();
    std::vector<unsigned char> resized;
    if (width != picture.width || height != picture.height) {
        try {
            resized.resize(rowBytes * std::size_t(height));
        } catch (const std::bad_alloc&) {
            return false;
        }
        // A stride of 0 tells stb_image_resize that rows are packed, which holds for both rgb and
        // resized.
        if (!stbir_resize_uint8(picture.rgb.data(), picture.width, picture.height, 0,
                                resized.data(), width, height, 0, 3))
            return false;
        source = resized.data();
    }

    for (int y = 0; y < height; ++y) {
        const unsigned char* from = source + rowBytes * std::size_t(y);
        unsigned char* to = dest + stride * std::size_t(y);
        for (int x = 0; x < width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return true;
}
