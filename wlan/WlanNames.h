// Names under which the application shows, compares and stores the
// wireless values the platform reports. Callers compare these names
// case-sensitively, so spelling and case are part of the interface.
#pragma once

#include <cstdint>

// dot11BssType: 1 "Infrastructure", 2 "Ad hoc", 3 "Any".
const char* BssTypeName(int32_t value);
// dot11DefaultAuthAlgorithm, read as a signed 32-bit number (values from
// 0x80000000 on are the vendors' own).
const char* AuthAlgorithmName(int32_t value);
// dot11DefaultCipherAlgorithm, read the same way.
const char* CipherAlgorithmName(int32_t value);
