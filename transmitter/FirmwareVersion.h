#pragma once
// The transmitter's firmware version: the digits it answers the version
// query with, the form the window shows, and the framing it implies.
#include <string>

// The shown form of the version digits (two-digit groups, most significant
// first): each group loses its leading zero and the groups are joined with
// "." - "01020414" shows as "1.2.4.14".
std::string VersionDisplayForm(const std::string& digits);

// True when a transmitter with this shown version answers in the length
// framing, i.e. its version is above 1.2.4.14. The version is read as four
// numbers split at its first three dots (a missing or empty part counts as
// 0) and compared number by number. An empty version means old firmware.
bool UsesLengthFraming(const std::string& displayVersion);
