/*
 * Canvas sets up a memory device context with a 32-bit top-down DIB section selected into it. It
 * fills that section with one colour and reads pixels straight from its memory. WritePicture turns
 * a colour callback into packed RGB rows for stb_image_write, and SavePng feeds it the canvas's
 * own pixels.
 */
#include "SkinCanvas.h"

#include <vector>

#include <stb_image_write.h>

Canvas::Canvas(int width, int height, unsigned fill) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dc_ && bitmap_) {
        // The object that SelectObject hands back is kept so the destructor can select it again
        // before it deletes the bitmap.
        previous_ = SelectObject(dc_, bitmap_);
        bits_ = static_cast<unsigned*>(bits);
        Fill(fill);
    }
}

Canvas::~Canvas() {
    if (previous_) SelectObject(dc_, previous_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
}

unsigned Canvas::At(int x, int y) const {
    // Flushes batched GDI drawing so the read sees all painting done so far; x and y must lie
    // inside the canvas.
    GdiFlush();
    return bits_[y * width_ + x] & 0xFFFFFF;
}

void Canvas::Fill(unsigned colour) {
    GdiFlush();
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = colour;
}

bool Canvas::SavePng(const std::string& path, int width, int height) const {
    return WritePicture(path, width, height, [this](int x, int y) { return At(x, y); });
}

bool WritePicture(const std::string& path, int width, int height,
                  const std::function<unsigned(int, int)>& colour) {
    std::vector<unsigned char> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned c = colour(x, y);
            rgb.insert(rgb.end(), {static_cast<unsigned char>(c >> 16),
                                   static_cast<unsigned char>(c >> 8),
                                   static_cast<unsigned char>(c)});
        }
    // Each pixel takes three bytes and rows carry no padding, so the stride is width * 3.
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}
