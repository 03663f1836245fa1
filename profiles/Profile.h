#pragma once
// One complete configuration of the transmitter: how it joins a network, the
// network's security and the server it sends its files to. Every field is text;
// the codes are kept as their decimal text exactly as they stand in the file.
#include <string>

struct Profile {
    std::string createType;      // "2" ad-hoc, "3" access point automatic, "4" access point manual ("1" read only)
    std::string ssid;
    std::string ipAddress;
    std::string ftpId;
    std::string ftpPassword;
    std::string serverIp;
    std::string uploadPath;      // as chosen; the writer applies the upload path rule
    std::string key;
    std::string securityCode;    // "0" open, "1" shared, "3" WPA-PSK, "5" WPA2-PSK
    std::string encryptionCode;  // "0" none, "1" WEP, "2" TKIP, "3" AES
    std::string keyTypeCode;     // "0" hex, "1" ASCII, "2" no key
    std::string subnetMask;
    std::string gateway;
    std::string ftpServer;       // server type: "0" the kit's own server, "1" FTP server
    std::string serverPort;
    std::string rfChannel;       // ad-hoc profiles only
};
