/*
 * Condenses the transmitter's link-test result text into a reason code and a report.
 * DecodeTestResult splits the text into non-empty lines, reads each as a number to find the tags
 * 101 to 104, and takes their values. It then picks a code from fixed substring tables. ReasonText
 * maps the code to its message, and LinkTestReport joins that message with the profile's
 * addresses.
 */
#include "LinkTestResult.h"

#include <cstdlib>
#include <vector>

namespace {

enum Tag { kTransferTag = 101, kHardwareTag = 102, kFtpResultTag = 103, kServerResultTag = 104 };

// The number a line reads as (leading blanks, sign and digits, as atoi),
// without overflowing on long digit runs.
long LineNumber(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || (line[i] >= '\t' && line[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        // Once the value passes 100000 the remaining digits are ignored and the value can no
        // longer equal a tag, so "1010000000" reads as 101000 and is not taken for 101.
        if (value > 100000) break;
    }
    return negative ? -value : value;
}

bool IsTag(long number) { return number >= kTransferTag && number <= kServerResultTag; }

// Only "\n" separates lines and empty lines are dropped; a "\r" left at a line's end does not
// change the number LineNumber reads.
std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

struct SearchRule {
    const char* text;
    int code;
};

int FirstMatch(const std::string& text, const SearchRule* rules, std::size_t count, int otherwise) {
    for (std::size_t i = 0; i < count; ++i)
        if (Contains(text, rules[i].text)) return rules[i].code;
    return otherwise;
}

}  // namespace

int DecodeTestResult(const std::string& resultText) {
    const std::vector<std::string> lines = NonEmptyLines(resultText);
    bool transferReached = false;  // 101 had a value
    bool hardwareSeen = false;
    bool ftpSeen = false;
    std::string hardware;
    std::string result;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const long tag = LineNumber(lines[i]);
        if (!IsTag(tag)) continue;
        const bool hasNext = i + 1 < lines.size();
        if (tag == kHardwareTag) hardwareSeen = true;
        if (tag == kFtpResultTag) ftpSeen = true;
        // A 101 directly followed by the tag 102 has no value.
        if (!hasNext || (tag == kTransferTag && LineNumber(lines[i + 1]) == kHardwareTag)) continue;
        const std::string& value = lines[++i];
        switch (tag) {
        case kTransferTag: transferReached = true; break;
        case kHardwareTag: hardware = value; break;
        default: result = value; break;  // 103 or 104: the later one counts
        }
    }

    // Without a 101 value the result is 2 when a 102 tag appeared anywhere (even without a value),
    // otherwise 1.
    if (!transferReached) return hardwareSeen ? 2 : 1;
    if (Contains(hardware, "00:00:00:00:00:00")) return 2;
    if (Contains(result, "All Success!")) return 0;
    // Any 103 tag selects the FTP table, even one without a value or one followed later by a 104.
    // The first table entry found in the result wins by table order, so "No route to host" gives
    // 4, and no match gives 100 (101 for the server table).
    if (ftpSeen) {
        static const SearchRule kFtp[] = {
            {"Connection refused", 5}, {"Network is unreachable", 3}, {"No route", 4},
            {"authentication failed", 6}, {"Login incorrect", 7}, {"Permission Denied", 8}};
        return FirstMatch(result, kFtp, sizeof kFtp / sizeof kFtp[0], 100);
    }
    static const SearchRule kServer[] = {
        {"Connection refused", 15}, {"Network is unreachable", 13}, {"No route", 14},
        {"Connection reset by peer", 11}, {"Error at sending", 12}};
    return FirstMatch(result, kServer, sizeof kServer / sizeof kServer[0], 101);
}

std::string ReasonText(int code) {
    static const char* const kUnreachable =
        "Network is unreachable! Please check encription, server's IP or ZEL904's IP!";
    // Codes 3 and 13 share one text; codes without a case, such as 9 or 10, fall to the general
    // failure text.
    switch (code) {
    case 0: return "Sending file ok!";
    case 1: return "WiFi dongle totally crash! Please restart ZEL904!";
    case 2: return "SSID connection failed!";
    case 3: return kUnreachable;
    case 4: return "No route to host!";
    case 5: return "FTP Connection refused! Please check port no.";
    case 6: return "FTP authentication failed!";
    case 7: return "FTP login incorrect!";
    case 8: return "FTP permission Denied!";
    case 11: return "Error before receiving data! Please check Pelu's server!";
    case 12: return "Sending data error! Please check Pelu's server!";
    case 13: return kUnreachable;
    case 14: return "No route to host! Please check server's IP!";
    case 15: return "Connection refused! Please open Pelu's server!";
    case 100: return "File transmitting by FTP failed!!";
    case 101: return "File transmitting by TCP failed!!";
    default: return "File transmitting failed!!";
    }
}

std::string LinkTestReport(const Profile& profile, int code, bool lengthFraming,
                           const std::string& displayVersion) {
    std::string text;
    // createType "3" shows DHCP instead of the profile's address; an ftpServer other than "0" or
    // "1" leaves the server line out.
    if (profile.createType == "3")
        text = "Transmitter IP: DHCP \n\n";
    else
        text = "Transmitter IP: " + profile.ipAddress + " \n\n";

    if (profile.ftpServer == "0")
        text += "Pelu File Server IP: " + profile.serverIp + "\n\n";
    else if (profile.ftpServer == "1")
        text += "FTP IP: " + profile.serverIp + "\n\n";

    if (code == 0)
        text += "Status: Success!";
    else
        text += "Status: Fail! \n\nReason: " + ReasonText(code);

    if (lengthFraming) text += "\n\nFW Version: " + displayVersion;
    return text;
}
