/*
 * Tests the text side of the link test. DecodeTestResult turns the transmitter's tagged report
 * into a numeric code, and ReasonText turns that code into the reason shown. LinkTestReport builds
 * the dialog text from the read-back profile, the code, the framing and the firmware version.
 * FillFromReadBack spreads the semicolon-separated read-back over a Profile. ReadBack and
 * AllFields build and flatten Profile values so the tables can state their expectations compactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkTestResult.h"
#include "ReadBackText.h"

namespace {

// The cases fix these rules. Tags 101 to 104 sit on their own lines, each followed by its value.
// Carriage returns and blank lines are skipped. Text with no tags decodes to 1. A zero hardware
// address after 102, or a 101 with no value line, gives 2, even ahead of "All Success!". Text
// after 103 is matched by substring, case-sensitively, as FTP (5 to 8, else 100). Text after 104
// is matched as server (11 to 15, else 101). When both tags appear, the later value is matched,
// and FTP rules still apply, so "Connection refused" gives 5.
TEST(LinkTestResult, DecodesTheTransmitterReport) {
    struct {
        const char* name;
        const char* text;
        int code;
    } cases[] = {
        {"success", "101\n192.168.1.20\n102\n00:11:22:33:44:55\n104\nAll Success!\n", 0},
        {"success, crlf and blank lines", "\n101\r\n192.168.1.20\r\n\n102\r\n00:11:22:33:44:55\r\n104\r\nAll Success!\r\n", 0},
        {"only a zero hardware address", "102\n00:00:00:00:00:00\n", 2},
        {"empty", "", 1},
        {"no tags at all", "hello\nworld\n", 1},
        {"101 directly followed by 102 has no value", "101\n102\n00:11:22:33:44:55\n104\nAll Success!", 2},
        {"101 as the last line has no value", "102\n00:11:22:33:44:55\n101\n", 2},
        {"zero hardware address wins over success", "101\nx\n102\n00:00:00:00:00:00\n104\nAll Success!", 2},
        {"ftp login incorrect", "101\nx\n102\n00:11:22:33:44:55\n103\n530 Login incorrect.", 7},
        {"ftp connection refused", "101\nx\n103\nftp: connect: Connection refused", 5},
        {"ftp unreachable", "101\nx\n103\nNetwork is unreachable", 3},
        {"ftp no route", "101\nx\n103\nNo route to host", 4},
        {"ftp authentication", "101\nx\n103\nauthentication failed", 6},
        {"ftp permission", "101\nx\n103\n553 Permission Denied", 8},
        {"ftp other", "101\nx\n103\nsomething else", 100},
        {"ftp search order: refused before login", "101\nx\n103\nConnection refused, Login incorrect", 5},
        {"search is case-sensitive", "101\nx\n103\nlogin incorrect", 100},
        {"server refused", "101\nx\n104\nconnect: Connection refused", 15},
        {"server unreachable", "101\nx\n104\nNetwork is unreachable", 13},
        {"server no route", "101\nx\n104\nNo route to host", 14},
        {"server reset", "101\nx\n104\nConnection reset by peer", 11},
        {"server sending error", "101\nx\n104\nError at sending", 12},
        {"server text matching nothing", "101\nx\n104\nsomething else", 101},
        {"104 then 103: the later text, ftp rules", "101\nx\n104\nAll Success!\n103\nLogin incorrect", 7},
        {"103 then 104: the later text, still ftp rules", "101\nx\n103\nAll Success!\n104\nConnection refused", 5},
        {"104 without value", "101\nx\n104\n", 101},
    };
    // The case name is streamed into the failure message, so a mismatch names the report that
    // failed.
    for (const auto& c : cases) EXPECT_EQ(DecodeTestResult(c.text), c.code) << c.name;
}

// Codes 3 and 13 share one text. Codes with no entry of their own, such as 9 and -1, fall back to
// the generic failure text.
TEST(LinkTestResult, ReasonTexts) {
    struct {
        int code;
        const char* text;
    } cases[] = {
        {0, "Sending file ok!"},
        {1, "WiFi dongle totally crash! Please restart ZEL904!"},
        {2, "SSID connection failed!"},
        {3, "Network is unreachable! Please check encription, server's IP or ZEL904's IP!"},
        {4, "No route to host!"},
        {5, "FTP Connection refused! Please check port no."},
        {6, "FTP authentication failed!"},
        {7, "FTP login incorrect!"},
        {8, "FTP permission Denied!"},
        {11, "Error before receiving data! Please check Pelu's server!"},
        {12, "Sending data error! Please check Pelu's server!"},
        {13, "Network is unreachable! Please check encription, server's IP or ZEL904's IP!"},
        {14, "No route to host! Please check server's IP!"},
        {15, "Connection refused! Please open Pelu's server!"},
        {100, "File transmitting by FTP failed!!"},
        {101, "File transmitting by TCP failed!!"},
        {9, "File transmitting failed!!"},
        {-1, "File transmitting failed!!"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReasonText(c.code), c.text) << c.code;
}

// Sets only the four fields the report reads. Every other Profile field keeps its default.
Profile ReadBack(const char* createType, const char* ip, const char* serverType, const char* serverIp) {
    Profile p;
    p.createType = createType;
    p.ipAddress = ip;
    p.ftpServer = serverType;
    p.serverIp = serverIp;
    return p;
}

// createType "3" is shown as DHCP, and any other value shows ipAddress. ftpServer "0" labels
// serverIp as the Pelu file server and "1" labels it as FTP. Any other value, such as "7", drops
// the server line. Code 0 gives "Success!", and any other code gives "Fail!" plus its reason. The
// version line appears only with length framing.
TEST(LinkTestResult, ReportText) {
    struct {
        const char* name;
        Profile profile;
        int code;
        bool length;
        const char* version;
        const char* text;
    } cases[] = {
        {"dhcp, own server, success, plain framing", ReadBack("3", "0.0.0.0", "0", "192.168.1.10"), 0, false, "",
         "Transmitter IP: DHCP \n\nPelu File Server IP: 192.168.1.10\n\nStatus: Success!"},
        {"manual, ftp, failure, length framing", ReadBack("4", "192.168.1.20", "1", "10.0.0.5"), 7, true, "1.2.4.15",
         "Transmitter IP: 192.168.1.20 \n\nFTP IP: 10.0.0.5\n\nStatus: Fail! \n\nReason: FTP login incorrect!"
         "\n\nFW Version: 1.2.4.15"},
        {"unknown server type shows no server", ReadBack("2", "169.254.0.2", "7", "1.2.3.4"), 1, false, "",
         "Transmitter IP: 169.254.0.2 \n\nStatus: Fail! \n\nReason: WiFi dongle totally crash! Please restart ZEL904!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkTestReport(c.profile, c.code, c.length, c.version), c.text) << c.name;
}

// Every field of a profile in file order, the channel last.
std::vector<std::string> AllFields(const Profile& p) {
    // The order follows the read-back payload: field 9 of the payload has no Profile slot.
    // rfChannel is appended last because it is never part of the payload.
    return {p.createType, p.ssid, p.ipAddress, p.ftpId, p.ftpPassword, p.serverIp, p.uploadPath, p.key,
            p.securityCode, p.encryptionCode, p.keyTypeCode, p.subnetMask, p.gateway, p.ftpServer, p.serverPort,
            p.rfChannel};
}

// The first case traces the mapping. Payload positions 1 to 8 fill createType through key.
// "Ignored" at position 9 is skipped, and "5" at position 10 lands in securityCode. Positions 17
// and beyond ("x", "tail") are dropped.
TEST(ReadBackText, FillsFieldsByPosition) {
    struct {
        const char* name;
        const char* payload;
        std::vector<std::string> fields;
    } cases[] = {
        {"all positions; 9 and from 17 on are not taken, nor text after the last separator",
         "3;Office;0.0.0.0;id;pw;192.168.1.10;D:/Pictures;K;Ignored;5;3;1;255.0.0.0;10.0.0.1;0;8000;11;x;tail",
         {"3", "Office", "0.0.0.0", "id", "pw", "192.168.1.10", "D:/Pictures", "K", "5", "3", "1", "255.0.0.0",
          "10.0.0.1", "0", "8000", "6"}},
        {"fewer fields: the rest emptied, spaces kept as sent", "4;My  Net;1.2.3.4;half",
         {"4", "My  Net", "1.2.3.4", "", "", "", "", "", "", "", "", "", "", "", "", "6"}},
        {"nothing", "", {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "6"}},
    };
    // The preset createType, key and serverPort must all be overwritten or emptied by the
    // read-back. Only rfChannel is expected to survive.
    for (const auto& c : cases) {
        Profile p;
        p.createType = "9";
        p.key = "old key";
        p.serverPort = "21";
        p.rfChannel = "6";  // the channel is never sent back and stays
        FillFromReadBack(p, c.payload);
        EXPECT_EQ(AllFields(p), c.fields) << c.name;
    }
}

}  // namespace
