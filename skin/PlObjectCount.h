// The module handle and reference count that every object handed out by a
// CreateClassOnce export carries right after its table pointer.
#pragma once

#include <windows.h>

struct PlObjectCount {
    explicit PlObjectCount(HMODULE library) : module(library) {}

    BOOL AddRef() {
        ++refs;
        return TRUE;
    }
    // The module handle once the last reference has gone, otherwise null.
    HMODULE Release() {
        if (refs <= 0) return nullptr;
        return --refs == 0 ? module : nullptr;
    }

    HMODULE module;
    LONG refs = 1;
};
