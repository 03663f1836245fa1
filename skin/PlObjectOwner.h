// Owner of one object made by a CreateClassOnce library (the skin object of
// PLSkin3.dll, the image object of PLImgRW3.dll). Creating loads the
// library by name; ending the use releases the object and, when Release
// hands back the library's handle, destroys the object and unloads it.
#pragma once

#include "PlObject.h"

template <typename T>
class PlObjectOwner {
public:
    PlObjectOwner() = default;
    ~PlObjectOwner() { Reset(); }
    PlObjectOwner(const PlObjectOwner&) = delete;
    PlObjectOwner& operator=(const PlObjectOwner&) = delete;
    PlObjectOwner(PlObjectOwner&& o) noexcept : object_(o.object_) { o.object_ = nullptr; }
    PlObjectOwner& operator=(PlObjectOwner&& o) noexcept {
        if (this != &o) {
            Reset();
            object_ = o.object_;
            o.object_ = nullptr;
        }
        return *this;
    }

    // False, with the library unloaded again, when the library, its export
    // or the object is missing.
    bool Create(const char* libraryName) {
        Reset();
        HMODULE library = LoadLibraryA(libraryName);
        if (!library) return false;
        auto create = reinterpret_cast<PlCreateClassOnceFn>(
            reinterpret_cast<void*>(GetProcAddress(library, "CreateClassOnce")));
        PlObject* object = create ? create(library) : nullptr;
        if (!object) {
            FreeLibrary(library);
            return false;
        }
        object_ = static_cast<T*>(object);
        return true;
    }

    void Reset() {
        if (!object_) return;
        T* object = object_;
        object_ = nullptr;
        if (HMODULE library = object->Release()) {
            object->Destroy(1);
            FreeLibrary(library);
        }
    }

    T* operator->() const { return object_; }
    T* Get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};
