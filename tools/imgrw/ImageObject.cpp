#include "ImageObject.h"

#include <new>

void ImageObject::Destroy(unsigned flags) {
    if (flags & 1) {
        delete this;
    } else {
        Close();
    }
}

BOOL ImageObject::Open(const char* path, PlImageInfo*, int, BITMAP* desc) {
    Close();
    if (!path || !desc) return FALSE;
    // Decoding may run out of memory; nothing may be thrown back to the caller.
    try {
        if (!LoadPicture(path, &picture_)) return FALSE;
    } catch (...) {
        picture_ = Picture();
        return FALSE;
    }
    open_ = true;
    desc->bmWidth = picture_.width;
    desc->bmHeight = picture_.height;
    return TRUE;
}

BOOL ImageObject::Read(PlImageInfo*, int, BITMAP* desc, int, int) {
    // The descriptor's width and height decide the delivered size: the skin
    // library leaves the picture's own, the button loader sets the button's.
    if (!open_ || !desc || !desc->bmBits || desc->bmWidthBytes <= 0) return FALSE;
    try {
        return WriteBgrRows(picture_, desc->bmWidth, desc->bmHeight,
                            std::size_t(desc->bmWidthBytes),
                            static_cast<unsigned char*>(desc->bmBits))
                   ? TRUE
                   : FALSE;
    } catch (...) {
        return FALSE;
    }
}

BOOL ImageObject::Close() {
    open_ = false;
    picture_ = Picture();
    return TRUE;
}
