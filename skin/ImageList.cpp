/*
 * Loads images through a lazily created image object and keeps them in a singly linked list in
 * loading order. Add opens, allocates, reads, closes and flips each picture, undoing its own
 * allocations on any failure. Draw walks the list and paints each image into its target, scaled or
 * not.
 */
#include "ImageList.h"

#include "SkinPixels.h"

#include <objbase.h>

#include <new>

namespace {

const char kImageLibrary[] = "PLImgRW3.dll";
// Larger pictures than this are refused rather than allocated.
const size_t kMaxImageBytes = 256u * 1024u * 1024u;

// Every info block passed to the library starts zeroed, with its size field set.
PlImageInfo FreshInfo() {
    PlImageInfo info = {};
    info.size = sizeof info;
    return info;
}

}  // namespace

// Each record owns its pixel block from VirtualAlloc and is freed with it.
ImageList::~ImageList() {
    while (head_) {
        Record* next = head_->next;
        VirtualFree(head_->image.bmBits, 0, MEM_RELEASE);
        delete head_;
        head_ = next;
    }
    // The image object goes after the pixels: imager_ is released by its owner.
}

// The library is tried first by bare name, then inside the skin folder when one is set and usable;
// a join that does not fit skips the second try.
bool ImageList::HaveImager() {
    if (imager_) return true;
    CoFreeUnusedLibraries();
    if (imager_.Create(kImageLibrary)) return true;
    if (folder_.set && folder_.usable) {
        char path[MAX_PATH];
        if (JoinPath(path, sizeof path, folder_.text, kImageLibrary)) imager_.Create(path);
    }
    return static_cast<bool>(imager_);
}

bool ImageList::Add(const char* path, const RECT& target) {
    if (!HaveImager()) return Fail(4);

    BITMAP image = {};
    PlImageInfo openInfo = FreshInfo();
    // Open fills the image's width and height; every failure after a successful Open closes it
    // again.
    if (!imager_->Open(path, &openInfo, 1, &image)) return Fail(5);
    if (image.bmWidth <= 0 || image.bmHeight <= 0) {
        imager_->Close();
        return Fail(5);
    }

    const long stride = SkinRowStride(image.bmWidth);
    // Zero bytes means the size overflowed or exceeded the cap, and it then fails with code 6 like
    // any other allocation failure.
    const size_t bytes = SkinImageBytes(stride, image.bmHeight, kMaxImageBytes);
    void* pixels = bytes ? VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)
                         : nullptr;
    // Each allocation is tried only when the previous one succeeded, so testing record alone
    // covers all three.
    unsigned char* spareRow = pixels ? new (std::nothrow) unsigned char[stride] : nullptr;
    Record* record = spareRow ? new (std::nothrow) Record() : nullptr;
    if (!record) {
        delete[] spareRow;
        if (pixels) VirtualFree(pixels, 0, MEM_RELEASE);
        imager_->Close();
        return Fail(6);
    }
    // These fields describe the buffer the library is to fill: 24-bit rows of the computed stride.
    image.bmType = 0;
    image.bmWidthBytes = stride;
    image.bmPlanes = 1;
    image.bmBitsPixel = 24;
    image.bmBits = pixels;

    PlImageInfo readInfo = FreshInfo();
    // A failed read frees everything allocated for this image, so no record is kept.
    if (!imager_->Read(&readInfo, 1, &image, 0, 0)) {
        imager_->Close();
        VirtualFree(pixels, 0, MEM_RELEASE);
        delete[] spareRow;
        delete record;
        return Fail(7);
    }
    imager_->Close();

    // The image library delivers the top row first; device-independent rows
    // are kept bottom row first.
    FlipRows(static_cast<unsigned char*>(pixels), size_t(stride), image.bmHeight, spareRow);
    delete[] spareRow;

    record->target = target;
    record->image = image;
    record->next = nullptr;
    // Appending at the tail keeps the drawing order equal to the loading order.
    if (tail_) {
        tail_->next = record;
    } else {
        head_ = record;
    }
    tail_ = record;
    return true;
}

bool ImageList::Draw(HDC dc) const {
    if (!dc) return false;
    SetStretchBltMode(dc, HALFTONE);
    for (const Record* record = head_; record; record = record->next) {
        const BITMAP& image = record->image;
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = image.bmWidth;
        info.bmiHeader.biHeight = image.bmHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;

        const RECT& to = record->target;
        // Target spans come from SaturatedSpan, so edge values do not wrap.
        const long width = SaturatedSpan(to.left, to.right);
        const long height = SaturatedSpan(to.top, to.bottom);
        const BlitPlan plan = PlanBlit(image.bmWidth, image.bmHeight, width, height);
        int result;
        // An unscaled plan copies rows directly; otherwise StretchDIBits scales the planned source
        // area into the target.
        if (plan.unscaled) {
            result = SetDIBitsToDevice(dc, to.left, to.top, width, height, 0, 0, 0,
                                       image.bmHeight, image.bmBits, &info, DIB_RGB_COLORS);
        } else {
            result = StretchDIBits(dc, to.left, to.top, width, height, 0, 0, plan.sourceWidth,
                                   plan.sourceHeight, image.bmBits, &info, DIB_RGB_COLORS, SRCCOPY);
        }
        // Painting stops at the first failure, and images already painted stay on the device.
        if (result == 0 || result == static_cast<int>(GDI_ERROR)) return false;
    }
    return true;
}
