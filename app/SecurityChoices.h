// Step 3's choices as plain values: what a scanned security or encryption
// name selects, and the codes and names each choice stands for.
#pragma once

#include "FieldRules.h"

#include <string>

// The security modes step 3 offers, in the codes of the stored profile.
enum SecurityCode { kSecurityOpen = 0, kSecurityShared = 1, kSecurityWpa = 3, kSecurityWpa2 = 5 };

// Name stored in the profile for a security code ("open", "Shared",
// "WPA-Personal", "WPA2-Personal"); empty for an unknown code.
const char* SecurityProfileName(int securityCode);
// "none", "WEP", "TKIP", "AES"; empty for an unknown code.
const char* EncryptionProfileName(int encryptionCode);
// "HEX", "ASCII"; empty for no key.
const char* KeyTypeProfileName(int keyTypeCode);

// A network scanned in step 2, as the network key dialog needs it.
struct ScannedSecurity {
    bool known = false;
    int code = kSecurityOpen;
    std::string joinName;  // "open", "shared", "WPAPSK", "WPA2PSK"
};
// From the security name of the scan ("Open", "Shared", "WPA-Personal",
// "WPA2-Personal"); not known for any other name.
ScannedSecurity FromScannedSecurity(const std::string& name);

// Encryption code of the scanned name ("None", "WEP", "TKIP", "AES"), or
// -1 for any other name.
int FromScannedEncryption(const std::string& name);

