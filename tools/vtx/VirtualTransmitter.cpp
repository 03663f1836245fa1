#include "VirtualTransmitter.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "NetworkTrial.h"

namespace {

constexpr char kEsc = 0x1B;
constexpr char kAt = '@';
const char* const kHardwareAddress = "00:11:22:33:44:55";
// What the PC's framed reader asks the port for in one read, and how many
// reads without a frame it makes before it gives up.
constexpr std::size_t kPcReadSize = 514;
constexpr std::size_t kPcFramedReads = 21;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::string LengthFrame(char code, const std::string& payload, std::size_t length) {
    std::string frame = {kEsc, kAt, code, static_cast<char>((length >> 8) & 0xFF), static_cast<char>(length & 0xFF)};
    return frame + payload;
}

std::vector<std::string> Fields(const std::string& profile) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t at; (at = profile.find(';', start)) != std::string::npos; start = at + 1)
        fields.push_back(profile.substr(start, at - start));
    fields.resize(17);
    return fields;
}

}  // namespace

std::string VirtualTransmitter::StoredProfile() const {
    std::ifstream file(storePath_, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool VirtualTransmitter::StoreProfile(const std::string& bytes) {
    std::ofstream file(storePath_, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::string VirtualTransmitter::ReceivedLog() const {
    std::string log;
    for (const std::string& entry : received_) log += (log.empty() ? "" : " ") + entry;
    return log;
}

bool VirtualTransmitter::ReadMore(int waitMs) {
    pollfd p = {link_.Fd(), POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0 || !(p.revents & POLLIN)) return false;
    char bytes[1024];
    const ssize_t n = read(link_.Fd(), bytes, sizeof bytes);
    if (n <= 0) return false;
    input_.append(bytes, static_cast<std::size_t>(n));
    return true;
}

void VirtualTransmitter::OnReadable() {
    if (!ReadMore(0)) return;
    char command;
    std::string payload;
    while (NextCommand(command, payload)) Handle(command, payload);
}

bool VirtualTransmitter::NextCommand(char& command, std::string& payload) {
    // A frame is ESC "@" command payload LF; anything before an ESC is noise.
    const std::size_t start = input_.find(kEsc);
    if (start == std::string::npos) {
        input_.clear();
        return false;
    }
    input_.erase(0, start);
    const std::size_t end = input_.find('\n', 1);
    if (end == std::string::npos) return false;
    const std::string frame = input_.substr(0, end);
    input_.erase(0, end + 1);
    if (frame.size() < 3 || frame[1] != kAt) return NextCommand(command, payload);
    command = frame[2];
    payload = frame.substr(3);
    received_.push_back(command == '1' ? "1:" + std::to_string(payload.size()) : std::string(1, command));
    return true;
}

bool VirtualTransmitter::HasFault(Fault fault, char code) const {
    for (const FaultRule& rule : config_.faults)
        if (rule.fault == fault && (rule.codes.empty() || rule.codes.find(code) != std::string::npos)) return true;
    return false;
}

void VirtualTransmitter::Reply(char code, const std::string& payload) {
    if (HasFault(Fault::NoAnswer, code)) return;
    if (HasFault(Fault::Noise, code)) {
        // Each framed read returns full at once and finds no frame. A PC
        // that stops reading earlier leaves the rest unsent.
        link_.Write(std::string(kPcFramedReads * kPcReadSize, '.'), 2000);
        return;
    }
    const bool framed = code == '3' || LengthFraming();
    char sentCode = code;
    std::string text = payload;
    if (HasFault(Fault::WrongCode, code)) {
        sentCode = 'E';
        text = " Wrong command";
    }
    std::string frame = framed ? LengthFrame(sentCode, text, text.size() + 5) : std::string{kEsc, kAt, sentCode} + text;

    if (framed && HasFault(Fault::Oversize, code)) {
        // Longer than any reply buffer of the PC, with what looks like a
        // frame start inside; the real frame follows after a pause.
        std::string filler = text + "\x1b@" + code;
        filler.resize(595, '#');
        link_.Write(LengthFrame(sentCode, filler, filler.size() + 5));
        Sleep(config_.splitDelayMs);
    }
    if (HasFault(Fault::Garbage, code)) frame = "\r\nOK>garbage:" + frame;
    if (HasFault(Fault::TrailingLf, code)) frame += '\n';
    // The PC's read returns once its 514 bytes are there, so filler (never
    // an ESC, which would start a frame) ahead of the frame spares it the
    // wait for its time-out; the frame still ends the read.
    if (framed && config_.fillReads && frame.size() < kPcReadSize)
        frame.insert(0, kPcReadSize - frame.size(), '.');
    if (HasFault(Fault::Split, code)) {
        const std::size_t half = frame.size() / 2;
        link_.Write(frame.substr(0, half));
        Sleep(config_.splitDelayMs);
        link_.Write(frame.substr(half));
        return;
    }
    link_.Write(frame);
}

void VirtualTransmitter::Handle(char command, const std::string& payload) {
    switch (command) {
    case '3': Reply('3', config_.versionDigits); break;
    case '1':
        // The transmitter takes at most 253 bytes.
        StoreProfile(payload.substr(0, 253));
        Reply('1', "");
        break;
    case '2': Reply('2', StoredProfile()); break;
    case '5': RunLinkTest(); break;
    default: break;  // an acknowledgement outside a test, or unknown
    }
}

void VirtualTransmitter::Pause(int ms, bool ticking) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (ticking && config_.tickGapMs > 0 && left.count() >= config_.tickGapMs) {
            Reply('T', "");
            Sleep(config_.tickGapMs);
        } else {
            Sleep(static_cast<int>(std::min<long long>(left.count(), 100)));
        }
    }
}

bool VirtualTransmitter::WaitForAck() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(config_.ackWaitMs);
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
        const std::size_t end = input_.find('\n');
        if (end != std::string::npos) {
            const std::size_t start = input_.find(kEsc);
            if (start != std::string::npos && start < end && input_.compare(start, 3, "\x1b@6") == 0) {
                input_.erase(0, end + 1);
                received_.push_back("6");
                return true;
            }
            return false;  // another command: the test is abandoned, the command handled as usual
        }
        ReadMore(100);
    }
    return false;
}

bool VirtualTransmitter::Progress(int percent) {
    Pause(config_.slowProgressMs, LengthFraming());
    Reply('6', std::string(1, static_cast<char>(percent)));
    return WaitForAck();
}

void VirtualTransmitter::RunLinkTest() {
    if (!Progress(10)) return;
    // Joining the network takes a while; the length framing ticks meanwhile.
    if (LengthFraming())
        for (int i = 0; i < config_.ticks && !stopping_; ++i) {
            Reply('T', "");
            Sleep(config_.tickGapMs);
        }
    const std::string result = NetworkTrialResult();
    if (!Progress(90)) return;
    Reply('5', result);
}

std::string VirtualTransmitter::NetworkTrialResult() {
    const std::vector<std::string> profile = Fields(StoredProfile());
    std::string result;
    if (config_.noWifi || profile[1].empty()) {
        result = "102\n00:00:00:00:00:00\n";
    } else {
        TrialTarget target;
        target.serverIp = profile[5];
        target.uploadPath = profile[6];
        target.ftpId = profile[3];
        target.ftpPassword = profile[4];
        target.port = std::atoi(profile[15].c_str());
        target.connectWaitMs = config_.connectWaitMs;
        target.anyAddress = config_.anyAddress;
        target.keepSentPath = keepSentPath_;
        // A DHCP profile gets its address from the network: here, loopback.
        const std::string address = profile[0] == "3" ? "127.0.0.1" : profile[2];
        result = "101\n" + address + "\n102\n" + kHardwareAddress + "\n";
        if (profile[14] == "1") {
            result += "103\n" + SendToFtp(target) + "\n";
        } else {
            Announce(target);
            result += "104\n" + SendToServer(target) + "\n";
        }
    }
    return result;
}
