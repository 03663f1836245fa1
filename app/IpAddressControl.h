// Reading and filling the platform's IP address control with dotted-quad
// texts.
#pragma once

#include <windows.h>

#include <string>

// The four fields as "%d.%d.%d.%d"; a blank control reads "0.0.0.0".
std::string ReadIpAddress(HWND control);
// Fills the control from a dotted-quad text; a text that is not one
// empties it.
void WriteIpAddress(HWND control, const std::string& address);
