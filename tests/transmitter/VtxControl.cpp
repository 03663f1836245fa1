/*
 * Opens a TCP connection to the "host:port" text in ZEL_VTX_CONTROL when constructed, or keeps a
 * problem text if the variable is empty or the connection fails. Ask is the only exchange: it
 * sends one newline-ended command and returns the next newline-ended answer. Bytes that arrive
 * after that newline stay in pending_ for the next call. Stored and Store carry byte strings as
 * hex, and Received drops the answer's first three characters. Winsock is started here and cleaned
 * up in the destructor.
 */
#include "VtxControl.h"

#include <ws2tcpip.h>

#include <cstdlib>

VtxControl::VtxControl() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    const char* where = std::getenv("ZEL_VTX_CONTROL");
    if (!where || !*where) {
        problem_ = "ZEL_VTX_CONTROL is not set: run through tests/transmitter/with-vtx.sh";
        return;
    }
    const std::string text = where;
    const std::size_t colon = text.find(':');
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr(text.substr(0, colon).c_str());
    address.sin_port = htons(static_cast<u_short>(std::atoi(text.c_str() + colon + 1)));
    socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    // On failure the socket is closed and reset, so Connected() is false and every Ask answers
    // "error " plus problem_.
    if (socket_ == INVALID_SOCKET ||
        connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        problem_ = "cannot reach the virtual transmitter at " + text;
        if (socket_ != INVALID_SOCKET) closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }
}

VtxControl::~VtxControl() {
    if (socket_ != INVALID_SOCKET) closesocket(socket_);
    WSACleanup();
}

std::string VtxControl::Ask(const std::string& line) {
    if (!Connected()) return "error " + problem_;
    const std::string out = line + "\n";
    if (send(socket_, out.data(), static_cast<int>(out.size()), 0) != static_cast<int>(out.size()))
        return "error send";
    // One recv may end inside an answer or hold several answers, so reading goes on until pending_
    // holds a full line.
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string answer = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return answer;
        }
        char bytes[4096];
        const int n = recv(socket_, bytes, sizeof bytes, 0);
        // A closed peer (0) or an error (negative) ends the wait; pending_ is left as it is.
        if (n <= 0) return "error connection lost";
        pending_.append(bytes, n);
    }
}

std::string VtxControl::Stored() {
    const std::string answer = Ask("stored");
    std::string bytes;
    // Digits are read in pairs from index 3: "ok 4142" gives i=3 "41" and i=5 "42", so two bytes.
    // A trailing odd digit is dropped because i+1 must be in range.
    for (std::size_t i = 3; i + 1 < answer.size(); i += 2)
        bytes += static_cast<char>(std::strtol(answer.substr(i, 2).c_str(), nullptr, 16));
    return bytes;
}

bool VtxControl::Store(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    // Taking each byte as unsigned keeps c >> 4 within 0..15 for bytes above 0x7f, so 0xa5 becomes
    // "a5".
    for (unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    // Only an answer of exactly "ok" counts as stored.
    return Ask("store " + hex) == "ok";
}

std::string VtxControl::Received() {
    const std::string answer = Ask("received");
    // An answer of three characters or fewer gives an empty string.
    return answer.size() > 3 ? answer.substr(3) : std::string();
}
