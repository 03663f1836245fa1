#pragma once
// The profile a transmitter sends back when asked for the one it holds.
#include <string>

#include "Profile.h"

// Empties every field of `profile` except the RF channel, which the
// transmitter does not send back, then fills them from `payload`: the text is
// cut at each ";" and the pieces go to the fields by their position in the
// profile file. Position 9 (the repeated SSID) and positions from 17 on are
// not taken; text after the last ";" is ignored.
void FillFromReadBack(Profile& profile, const std::string& payload);
