// The profile the wizard is building, held by the main window until step 5
// saves it. Field names follow Profile where both have the field.
#pragma once

#include <string>

struct WizardProfile {
    int networkType = 3;        // 3 infrastructure, 2 ad-hoc; always set by step 1
    int ipAuto = 1;             // 1 "Auto", 0 "Manual"
    std::string ssid;
    std::string ipAddress = "0.0.0.0";
    std::string subnetMask = "0.0.0.0";
    std::string gateway = "0.0.0.0";
    std::string rfChannel;
    std::string security;       // "open", "Shared", "WPA-Personal", "WPA2-Personal"
    std::string encryption;     // "none", "WEP", "TKIP", "AES"
    std::string key;
    std::string keyType;        // "HEX", "ASCII" or ""
    int securityCode = 0;       // 0 open, 1 shared, 3 WPA-PSK, 5 WPA2-PSK
    int encryptionCode = 0;     // 0 none, 1 WEP, 2 TKIP, 3 AES
    int keyTypeCode = 0;        // 0 HEX, 1 ASCII, 2 no key
    int pcJoined = 1;           // the PC's own address for this network is known
    int ipStepDone = 0;
    int securityStepDone = 0;
    int serverStepDone = 0;
    int ftpServer = 0;          // 0 the kit's own file server, 1 an FTP server
    int anonymous = 1;
    std::string serverIp = "0.0.0.0";
    std::string serverPort;
    std::string ftpId;
    std::string ftpPassword;
    std::string uploadPath;

    // Back to the values a new wizard starts from. networkType, security,
    // encryption and keyType are kept: step 1 always sets the first, steps
    // 2 and 3 always set the others before anything reads them.
    void Reset();

    // Cleared when a network type is chosen anew, so that steps 2 to 4
    // open with their defaults.
    void ClearStepsDone() { ipStepDone = securityStepDone = serverStepDone = 0; }
};
