// Any port name the registry may hold for the transmitter: the number is
// read without overflow, and 0 (no port) when it does not fit.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "PortName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const int number = PortNumberOf(name);
    if (name.size() <= 3 || name.find('\0') != std::string::npos) return 0;
    // strtol reads the same form; it agrees wherever the value fits.
    errno = 0;
    const long reference = std::strtol(name.c_str() + 3, nullptr, 10);
    const bool fits = errno != ERANGE && reference >= INT_MIN && reference <= INT_MAX;
    if (fits && reference >= 0 && number != reference) abort();
    if (!fits && number != 0) abort();
    return 0;
}
