// The part every object handed out by a CreateClassOnce export shares: the
// module handle its export received and a reference count starting at 1,
// right after the table pointer, with AddRef and Release over them.
#pragma once

#include <windows.h>

template <typename Interface>
class PlCountedObject : public Interface {
public:
    BOOL AddRef() override {
        ++refs_;
        return TRUE;
    }
    // The module handle once the last reference has gone, otherwise null.
    HMODULE Release() override {
        if (refs_ <= 0) return nullptr;
        return --refs_ == 0 ? module_ : nullptr;
    }

protected:
    explicit PlCountedObject(HMODULE module) : module_(module) {}
    ~PlCountedObject() = default;
    HMODULE Module() const { return module_; }

private:
    HMODULE module_;
    LONG refs_ = 1;
};
