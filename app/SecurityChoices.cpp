/*
 * Translates between step 3's numeric codes, the names stored in a profile and the names used by
 * the scan and the join procedures. Each function is a fixed lookup that gives an empty or
 * not-known result for anything else.
 */
#include "SecurityChoices.h"

const char* SecurityProfileName(int securityCode) {
    // Codes 2 and 4 fall to the default and give an empty name.
    switch (securityCode) {
    case kSecurityOpen: return "open";
    case kSecurityShared: return "Shared";
    case kSecurityWpa: return "WPA-Personal";
    case kSecurityWpa2: return "WPA2-Personal";
    default: return "";
    }
}

const char* EncryptionProfileName(int encryptionCode) {
    switch (encryptionCode) {
    case kEncryptionNone: return "none";
    case kEncryptionWep: return "WEP";
    case kEncryptionTkip: return "TKIP";
    case kEncryptionAes: return "AES";
    default: return "";
    }
}

const char* KeyTypeProfileName(int keyTypeCode) {
    switch (keyTypeCode) {
    case kKeyHex: return "HEX";
    case kKeyAscii: return "ASCII";
    default: return "";
    }
}

// Matching is exact and case-sensitive: "open" comes back not known, with code kSecurityOpen and
// an empty joinName.
ScannedSecurity FromScannedSecurity(const std::string& name) {
    if (name == "Open") return {true, kSecurityOpen, "open"};
    if (name == "Shared") return {true, kSecurityShared, "shared"};
    if (name == "WPA-Personal") return {true, kSecurityWpa, "WPAPSK"};
    if (name == "WPA2-Personal") return {true, kSecurityWpa2, "WPA2PSK"};
    return {};
}

int FromScannedEncryption(const std::string& name) {
    if (name == "None") return kEncryptionNone;
    if (name == "WEP") return kEncryptionWep;
    if (name == "TKIP") return kEncryptionTkip;
    if (name == "AES") return kEncryptionAes;
    return -1;
}
