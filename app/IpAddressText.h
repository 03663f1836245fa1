// Dotted-quad texts as the IP address controls give and take them, and the
// server address step 4 proposes. Plain C++.
#pragma once

#include <string>

// Four decimal numbers 0 to 255 separated by "."; false for anything else
// (`parts` then unspecified).
bool ParseDottedQuad(const std::string& text, int parts[4]);
// "%d.%d.%d.%d".
std::string FormatDottedQuad(const int parts[4]);

// The PC's proposed address beside the transmitter's: the number after the
// last "." minus 1, written back with "%d" after the text up to that ".",
// so 192.168.1.100 gives 192.168.1.99 (and .1 gives .0). A text without
// "." comes back unchanged.
std::string ProposedServerAddress(const std::string& ipAddress);
