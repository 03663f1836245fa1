#pragma once
// The network half of the transmitter's link test, done for real over the
// loopback network: the announcement datagram, then one test image to the
// kit's receiving server, or a log-in and upload to an FTP server.
#include <string>

struct TrialTarget {
    std::string serverIp;
    int port = 0;
    std::string uploadPath;   // the folder the kit's server stores into
    std::string ftpId;
    std::string ftpPassword;
    int connectWaitMs = 3000;
    bool anyAddress = false;
    std::string keepSentPath; // when set, each image sent is also written here
};

// Name and bytes of the image every test sends.
extern const char* const kTestImageName;
std::string TestImageBytes();

// Sends "NtfyImg;ZEL904;" to UDP port 8001 of the server.
void Announce(const TrialTarget& target);

// Sends the test image to the kit's receiving server; the result line the
// transmitter reports after the tag 104 ("All Success!" or what failed).
std::string SendToServer(const TrialTarget& target);

// Logs in to an FTP server and stores the test image; the line after 103.
std::string SendToFtp(const TrialTarget& target);
