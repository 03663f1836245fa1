// Stand-in for the maker's image read library: the CreateClassOnce export.
#include "ImageObject.h"

#include <new>

extern "C" __declspec(dllexport) PlObject* WINAPI CreateClassOnce(HMODULE self) {
    if (!self) return nullptr;
    return new (std::nothrow) ImageObject(self);
}
