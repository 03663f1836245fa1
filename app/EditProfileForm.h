// The edit dialog's rules apart from its window: the display texts it is
// handed turned back into codes, the checks of Save in their order, and
// which file a save replaces. Plain C++.
#pragma once

#include <string>

// The codes of the texts the existing-profiles window shows. A text
// outside the tables comes back unchanged (a code shown as stored).
// "904SI" is the create type "1", which the dialog keeps as it is.
std::string CreateTypeCodeOfText(const std::string& text);
std::string SecurityCodeOfText(const std::string& text);
std::string EncryptionCodeOfText(const std::string& text);
// "HEX" "0", "ASCII" "1", anything else the empty text (no key type).
std::string KeyTypeCodeOfText(const std::string& text);

// What Save reads from the dialog, codes as the dialog holds them.
struct EditSaveFields {
    std::string createType;
    std::string ssid;
    std::string ipAddress;
    std::string serverIp;
    std::string gateway;
    std::string encryption;
    std::string keyType;  // empty: none
    std::string key;
    std::string confirmation;
    int ftpFlag = 0;      // 1: FTP server
    std::string uploadPath;
};

// The first check of Save that fails, as the message to show; nullptr when
// the profile may be saved. In order: IP address (unless the addressing is
// automatic) and server IP given, then not a network's own address; SSID given and fit to name a file; the
// gateway for ad-hoc and manual addressing; the key's rules, its presence
// and its confirmation; a drive in the path for the kit's own server.
const char* FirstSaveProblem(const EditSaveFields& fields);

// "<folder>\<ssid>.txt"
std::string EditTargetPath(const std::string& folder, const std::string& ssid);

// Whether two paths name the same file on Windows, where names differ in
// case only do not.
bool SameFilePath(const std::string& a, const std::string& b);
