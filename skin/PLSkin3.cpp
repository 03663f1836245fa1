// The skin library's one export.
#include "SkinObject.h"

#include <new>

extern "C" __declspec(dllexport) PlObject* WINAPI CreateClassOnce(HMODULE self) {
    if (!self) return nullptr;
    return new (std::nothrow) SkinObject(self);
}
