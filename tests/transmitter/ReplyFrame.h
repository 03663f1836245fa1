#pragma once
// A reply of the length framing as the transmitter sends it.
#include <cstddef>
#include <string>

inline std::string Frame(char code, const std::string& payload) {
    const std::size_t length = 5 + payload.size();
    std::string frame = "\x1b@";
    frame += code;
    frame += static_cast<char>(length >> 8);
    frame += static_cast<char>(length & 0xFF);
    return frame + payload;
}
