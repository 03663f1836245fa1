#pragma once
// How the virtual transmitter behaves: the COM port it appears on, its
// firmware version and the faults it is told to make. The same options are
// taken from the command line and from the control connection's "attach".
#include <string>
#include <vector>

enum class Fault {
    NoAnswer,      // ignore the command
    WrongCode,     // answer with code "E" and a text
    Split,         // write the frame in two parts, a pause between them
    TrailingLf,    // a line feed behind the frame in the same write
    Oversize,      // a frame longer than any reply buffer first, then the real one
    Garbage,       // bytes without ESC before the frame, same write
    Noise,         // bytes without ESC for all of the PC's framed reads, no frame
};

struct FaultRule {
    Fault fault;
    std::string codes;  // reply codes it applies to; empty: every reply
};

struct VtxConfig {
    int comNumber = 0;                     // 0: not attached
    bool extraInstance = false;            // an unlinked instance listed before the linked one
    std::string versionDigits = "01020415";
    std::vector<FaultRule> faults;
    int splitDelayMs = 600;
    int tickGapMs = 6000;                  // well beyond the PC's 5000 ms link-test read
    int ticks = 1;                         // ticks while joining (length framing only)
    int slowProgressMs = 0;                // pause before every progress reply
    int connectWaitMs = 3000;              // connection retries while the server starts
    int ackWaitMs = 30000;
    bool noWifi = false;                   // the network of the profile is never joined
    bool anyAddress = false;               // contact addresses other than loopback
    bool fillReads = false;                // length-framed replies fill the PC's read
};

// Parses options (without the program name) into `config`. False with a
// message in `error` on an unknown option or a bad value.
bool ParseVtxOptions(const std::vector<std::string>& args, VtxConfig& config, std::string& error);

// Length framing for every reply but the version reply: firmware above 1.2.4.14.
bool FirmwareUsesLengthFraming(const std::string& versionDigits);

extern const char* const kVtxOptionsHelp;
