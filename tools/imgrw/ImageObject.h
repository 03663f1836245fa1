// The image object handed out by PLImgRW3.dll: opens one picture file at a
// time and delivers its pixels at whatever size the caller's descriptor asks.
#pragma once

#include "PictureFile.h"
#include "../../skin/PlObject.h"
#include "../../skin/PlCountedObject.h"

class ImageObject final : public PlCountedObject<PlImageObject> {
public:
    explicit ImageObject(HMODULE module) : PlCountedObject(module) {}
    ImageObject(const ImageObject&) = delete;
    ImageObject& operator=(const ImageObject&) = delete;

    void Destroy(unsigned flags) override;

    BOOL Open(const char* path, PlImageInfo* info, int one, BITMAP* desc) override;
    BOOL Read(PlImageInfo* info, int one, BITMAP* desc, int zero1, int zero2) override;
    BOOL Close() override;

private:
    ~ImageObject() = default;

    bool open_ = false;
    Picture picture_;
};
