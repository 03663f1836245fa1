// The images of one load: decoded once through PLImgRW3.dll, kept as
// bottom-up 24-bit rows with a target rectangle each, painted on request.
#pragma once

#include "PlObject.h"
#include "PlObjectOwner.h"
#include "SkinPaths.h"

class ImageList {
public:
    explicit ImageList(const SkinFolder& folder) : folder_(folder) {}
    ~ImageList();
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    // Decodes the image at `path` and appends it with `target`. On failure
    // nothing is appended (no record without pixels is kept) and Error()
    // holds the code.
    bool Add(const char* path, const RECT& target);

    // Paints every image in loading order; false when a paint fails or there
    // is no device context.
    bool Draw(HDC dc) const;

    DWORD Error() const { return error_; }

private:
    struct Record {
        RECT target;
        BITMAP image;
        Record* next;
    };

    bool HaveImager();
    bool Fail(DWORD code) {
        error_ = code;
        return false;
    }

    Record* head_ = nullptr;
    Record* tail_ = nullptr;
    PlObjectOwner<PlImageObject> imager_;
    SkinFolder folder_;
    DWORD error_ = 0;
};
