/*
 * Turns the display texts the edit dialog is handed back into stored codes, runs Save's checks in
 * a fixed order and reports the first message that fails, and builds and compares the file path a
 * save writes. Each shown text maps to its code through a small table, and a text found in no
 * table passes through as it stands. FirstSaveProblem uses the FieldRules checks. Before the key
 * checks it turns the encryption code into a number with atoi and the key-type code into a
 * FieldRules key number.
 */
#include "EditProfileForm.h"

#include "FieldRules.h"

#include <cstdlib>

namespace {

struct TextCode {
    const char* text;
    const char* code;
};

const TextCode kCreateTypes[] = {
    {"Ad-hoc", "2"}, {"Infrastructure Manual", "4"}, {"Infrastructure Auto", "3"}, {"904SI", "1"}};
const TextCode kSecurities[] = {{"Open", "0"}, {"Shared", "1"}, {"WPA-PSK", "3"}, {"WPA2-PSK", "5"}};
const TextCode kEncryptions[] = {{"None", "0"}, {"WEP", "1"}, {"TKIP", "2"}, {"AES", "3"}};

// Linear search in which the first matching text wins. For example, "WPA2-PSK" gives "5", while
// "5" itself (a code shown as stored) matches no text and comes back as "5".
template <size_t N>
std::string CodeOf(const TextCode (&table)[N], const std::string& text) {
    for (const TextCode& entry : table)
        if (text == entry.text) return entry.code;
    return text;
}

// Turns the stored key-type code into the FieldRules key numbers. The empty code and any other
// text give kKeyNone.
int KeyTypeNumber(const std::string& code) {
    if (code == "0") return kKeyHex;
    if (code == "1") return kKeyAscii;
    return kKeyNone;
}

// Lowercases ASCII only and ignores the locale, so bytes outside A to Z, non-ASCII ones included,
// compare as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string CreateTypeCodeOfText(const std::string& text) { return CodeOf(kCreateTypes, text); }
std::string SecurityCodeOfText(const std::string& text) { return CodeOf(kSecurities, text); }
std::string EncryptionCodeOfText(const std::string& text) { return CodeOf(kEncryptions, text); }

std::string KeyTypeCodeOfText(const std::string& text) {
    if (text == "HEX") return "0";
    if (text == "ASCII") return "1";
    return std::string();
}

const char* FirstSaveProblem(const EditSaveFields& f) {
    // With automatic addressing the transmitter takes its address by DHCP
    // and the profile holds 0.0.0.0 for it: there is no address to check.
    const bool ownAddress = f.createType != "3";
    if ((ownAddress && IpAddressMissing(f.ipAddress)) || IpAddressMissing(f.serverIp)) return kMsgKeyTheIpAddress;
    if ((ownAddress && IpAddressEndsInZero(f.ipAddress)) || IpAddressEndsInZero(f.serverIp))
        return kMsgIpAddressIllegal;
    if (const char* message = CheckSsidPresent(f.ssid)) return message;
    if (const char* message = CheckSsidAsFileName(f.ssid)) return message;
    if ((f.createType == "2" || f.createType == "4") && IpAddressMissing(f.gateway)) return kMsgKeyTheGatewayAddress;
    // atoi reads an empty or non-numeric code as 0, the same number as the "None" encryption code.
    const int encryption = std::atoi(f.encryption.c_str());
    if (const char* message = CheckKey(encryption, KeyTypeNumber(f.keyType), f.key, KeyMessages::EditDialog))
        return message;
    if (const char* message = CheckKeyPresent(encryption, f.key)) return message;
    if (const char* message = CheckKeyConfirmation(f.key, f.confirmation)) return message;
    // The drive check applies only when the upload does not go to an FTP server (flag 0).
    if (f.ftpFlag == 0)
        if (const char* message = CheckUploadPathHasDrive(f.uploadPath)) return message;
    return nullptr;
}

std::string EditTargetPath(const std::string& folder, const std::string& ssid) {
    return folder + "\\" + ssid + ".txt";
}

// Unequal lengths end the comparison at once. Otherwise "C:\a.txt" and "c:\A.TXT" match character
// by character, while paths that differ in separators or in relative form do not.
bool SameFilePath(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}
