// Test helpers of the skin tests: a memory device context over a 32-bit
// top-down DIB section whose pixels can be read back, and picture files
// written for fixtures.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// 0xRRGGBB, as the canvas reports its pixels.
constexpr unsigned Rgb(unsigned r, unsigned g, unsigned b) { return (r << 16) | (g << 8) | b; }

class Canvas {
public:
    Canvas(int width, int height, unsigned fill);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    bool Ok() const { return bits_ != nullptr; }
    unsigned At(int x, int y) const;
    void Fill(unsigned colour);
    // Saves the upper-left width x height part as a PNG file.
    bool SavePng(const std::string& path, int width, int height) const;

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    unsigned* bits_ = nullptr;
};

// Writes a width x height PNG whose pixel (x, y), top row first, is
// colour(x, y) as 0xRRGGBB.
bool WritePicture(const std::string& path, int width, int height,
                  const std::function<unsigned(int, int)>& colour);
