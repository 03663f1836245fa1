/*
 * Parses the device options into a VtxConfig and decides from the firmware digits which reply
 * framing applies. Each of the four flags stands alone, and every other option takes the next
 * argument as its value. The numeric options go through a table of pointers into the config, so
 * one loop handles all of them. A repeated number option overwrites the earlier value, while each
 * --fault adds another rule. Values not given keep the defaults the config already holds.
 */
#include "VtxConfig.h"

#include <cstdlib>

const char* const kVtxOptionsHelp =
    "device options:\n"
    "  --com N                 appear as COM N (pty linked into <prefix>/dosdevices/comN)\n"
    "  --extra-instance        register an unlinked device instance before the linked one\n"
    "  --version DIGITS        firmware version digits, e.g. 01020414 (plain framing) or 01020415\n"
    "  --fault NAME[:CODES]    no-answer, wrong-code, split, trailing-lf, oversize, garbage,\n"
    "                          noise (fills the PC's 21 framed reads without a frame);\n"
    "                          CODES limits it to replies with these codes (e.g. 3, 65T)\n"
    "  --split-delay MS        pause inside split frames and after oversize frames (600)\n"
    "  --ticks N               ticks sent while joining, length framing only (1)\n"
    "  --tick-gap MS           pause after each tick (6000)\n"
    "  --slow-progress MS      pause before every progress reply, ticking meanwhile (0)\n"
    "  --connect-wait MS       keep retrying a refused connection this long (3000)\n"
    "  --ack-wait MS           how long a progress reply waits for its acknowledgement (30000)\n"
    "  --no-wifi               never join the network: report a zero hardware address\n"
    "  --fill-reads            put filler before each length-framed reply so that it ends\n"
    "                          the PC's 514-byte read, which then returns at once instead\n"
    "                          of waiting out its time-out (ticks then need no --tick-gap)\n"
    "  --any-address           allow servers outside 127.0.0.0/8\n";

namespace {

// Accepts only a whole decimal string from 0 to 10000000, so "12a", "-1" and "" are all refused.
// On refusal `value` is left untouched.
bool ToNumber(const std::string& text, int& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || number < 0 || number > 10000000) return false;
    value = static_cast<int>(number);
    return true;
}

// Looks the name up in the fixed table and returns false for a name that is not there.
bool ToFault(const std::string& name, Fault& fault) {
    static const struct {
        const char* name;
        Fault fault;
    } kNames[] = {{"no-answer", Fault::NoAnswer}, {"wrong-code", Fault::WrongCode}, {"split", Fault::Split},
                  {"trailing-lf", Fault::TrailingLf}, {"oversize", Fault::Oversize}, {"garbage", Fault::Garbage},
                  {"noise", Fault::Noise}};
    for (const auto& entry : kNames) {
        if (name == entry.name) {
            fault = entry.fault;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ParseVtxOptions(const std::vector<std::string>& args, VtxConfig& config, std::string& error) {
    struct NumberOption {
        const char* name;
        int* value;
    } numbers[] = {{"--com", &config.comNumber},         {"--split-delay", &config.splitDelayMs},
                   {"--ticks", &config.ticks},           {"--tick-gap", &config.tickGapMs},
                   {"--slow-progress", &config.slowProgressMs}, {"--connect-wait", &config.connectWaitMs},
                   {"--ack-wait", &config.ackWaitMs}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--extra-instance") { config.extraInstance = true; continue; }
        if (arg == "--no-wifi") { config.noWifi = true; continue; }
        if (arg == "--any-address") { config.anyAddress = true; continue; }
        if (arg == "--fill-reads") { config.fillReads = true; continue; }
        // Any argument that is not a flag needs a value after it, so a trailing unknown option is
        // reported here. An unknown option that does have a value is caught further down.
        if (i + 1 >= args.size()) {
            error = "unknown option or missing value: " + arg;
            return false;
        }
        const std::string& value = args[++i];
        bool known = false;
        // Option names are unique, so at most one entry matches. If its number is bad, parsing
        // stops at once.
        for (const NumberOption& option : numbers) {
            if (arg != option.name) continue;
            known = true;
            if (!ToNumber(value, *option.value)) {
                error = "bad number for " + arg + ": " + value;
                return false;
            }
        }
        if (known) continue;
        if (arg == "--version") {
            // Only digits are allowed, and the length is not checked here. A short or long string
            // is left to FirmwareUsesLengthFraming.
            if (value.find_first_not_of("0123456789") != std::string::npos) {
                error = "version digits expected: " + value;
                return false;
            }
            config.versionDigits = value;
        } else if (arg == "--fault") {
            // "split:3" gives Split limited to code 3. With no colon, substr(0, npos) takes the
            // whole value as the name and the codes stay empty, so the rule applies to every
            // reply.
            const std::size_t colon = value.find(':');
            FaultRule rule{Fault::NoAnswer, colon == std::string::npos ? "" : value.substr(colon + 1)};
            if (!ToFault(value.substr(0, colon), rule.fault)) {
                error = "unknown fault: " + value;
                return false;
            }
            config.faults.push_back(rule);
        } else {
            error = "unknown option: " + arg;
            return false;
        }
    }
    // Checked once after every argument is read, so the last --com wins. ToNumber has already
    // refused negative numbers.
    if (config.comNumber > 255) {
        error = "COM number out of range";
        return false;
    }
    return true;
}

// Compares group by group, and the first group that differs decides the result. Missing groups
// count as 0. For example, "01020415" reads as 1 2 4 15, and 15 > 14 gives true. "01020414"
// matches every group and gives false. "0103" gives true at its second group, because 3 > 2.
bool FirmwareUsesLengthFraming(const std::string& versionDigits) {
    // Two-digit groups, most significant first, compared with 01 02 04 14.
    static const int kLastPlain[4] = {1, 2, 4, 14};
    for (int group = 0; group < 4; ++group) {
        const std::size_t at = static_cast<std::size_t>(group) * 2;
        const int number = at < versionDigits.size() ? std::atoi(versionDigits.substr(at, 2).c_str()) : 0;
        if (number != kLastPlain[group]) return number > kLastPlain[group];
    }
    return false;
}
