// The two real libraries as the application uses them: loaded by path,
// objects made through CreateClassOnce and ended through the object
// protocol (Release, destroy, unload).
#pragma once

#include "PlObject.h"

#include <string>

// Windows paths of the build's libraries and of the shipped skin art.
std::string SkinLibraryPath();
std::string ImageLibraryPath();
std::string ShippedArtFolder();
// Folder for the review copies of the backgrounds.
std::string ReviewFolder();

// One object of a CreateClassOnce library, with its own load of the library.
template <typename Object>
class LibraryObject {
public:
    explicit LibraryObject(const std::string& libraryPath) {
        library_ = LoadLibraryA(libraryPath.c_str());
        if (!library_) return;
        auto create = reinterpret_cast<PlCreateClassOnceFn>(
            reinterpret_cast<void*>(GetProcAddress(library_, "CreateClassOnce")));
        if (create) object_ = static_cast<Object*>(create(library_));
    }
    ~LibraryObject() {
        if (object_) {
            if (HMODULE module = object_->Release()) {
                object_->Destroy(1);
                FreeLibrary(module);
                library_ = nullptr;
            }
        }
        if (library_) FreeLibrary(library_);
    }
    LibraryObject(const LibraryObject&) = delete;
    LibraryObject& operator=(const LibraryObject&) = delete;

    Object* operator->() const { return object_; }
    Object* Get() const { return object_; }
    HMODULE Library() const { return library_; }

private:
    HMODULE library_ = nullptr;
    Object* object_ = nullptr;
};

using Skin = LibraryObject<PlSkinObject>;
using Imager = LibraryObject<PlImageObject>;
