// What each wireless operation begins with: the interface GUID from its text
// and a client handle of its own, closed when the operation returns.
#pragma once

#include "NativeWifi.h"

#include <string>

// UuidFromStringA of the text; false when it does not convert.
bool GuidFromText(const std::string& text, GUID* guid);

class WlanSession {
public:
    WlanSession();
    ~WlanSession();
    WlanSession(const WlanSession&) = delete;
    WlanSession& operator=(const WlanSession&) = delete;

    // 0 when the handle is open, else the error code of the open.
    DWORD Error() const { return error_; }
    HANDLE Handle() const { return handle_; }
    const NativeWifiFunctions& Api() const { return *NativeWifi(); }

private:
    HANDLE handle_ = nullptr;
    DWORD error_;
};
