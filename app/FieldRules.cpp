/*
 * Implements the typing rules as plain functions over std::string: each Check function returns
 * nullptr on a pass or a pointer to one of the static message arrays here, so callers can show it
 * without copying. Helpers in the anonymous namespace test character classes and lengths, and the
 * public checks combine them, testing the length before the characters where both apply.
 * CheckProfileNameAtSave builds on CheckProfileNameTyping, and CheckServerPort also hands back a
 * replacement text through its out parameter.
 */
#include "FieldRules.h"

#include "ProfileStore.h"

#include <algorithm>
#include <cctype>
#include <cstring>

// The examples in the key messages are quoted with the typographic quotation
// marks of the Traditional Chinese code page (A1 A7 opening, A1 A8 closing).
#define OPEN_QUOTE "\xA1\xA7"
#define CLOSE_QUOTE "\xA1\xA8"

// These have external linkage for the windows that show them directly; the rule messages below
// stay inside this file.
const char kMsgKeyTheNecessaryInformation[] = "Please key the necessary information!";
const char kMsgIpAddressIllegal[] = "The IP address is illegal!";
const char kMsgKeyTheIpAddress[] = "Please key the IP address!";
const char kMsgKeyTheGatewayAddress[] = "Please key the Gateway address!";
const char kMsgKeyTheEnoughInformation[] = "Please key the enough information!";
const char kMsgOnlyAlphanumeric[] = "Only alphanumeric characters are allowed";

namespace {

const char kMsgSsidLength[] = "SSID name is limited up to 15 alphanumerical characters";
const char kMsgSsidMissing[] = "Please key the SSID name!";

// Returned by CheckKey for WEP hexadecimal keys in the wizard, and by KeyTipText as the WEP
// hexadecimal tip.
const char kMsgWepHex[] = "Please type 10 or 26 Hexadecimal digitals! \n(A-F,0-9, For example: " OPEN_QUOTE
                          "ABC1234567" CLOSE_QUOTE ")";
const char kMsgWepHexEditDialog[] = "Please type 10 or 26 Hexadecimal digitals! \n (A-F,0-9, For example: " OPEN_QUOTE
                                    "ABC1234567" CLOSE_QUOTE ")";
const char kMsgWepAscii[] = "Please type 5 or 13 ASCII character! \n(a-z, A-Z, 0-9, For example: " OPEN_QUOTE
                            "Abe2Q" CLOSE_QUOTE ")";
const char kMsgWpaHex[] = "Please type 64 Hexadecimal digitals! \n(For example" OPEN_QUOTE "abc12345..." CLOSE_QUOTE "!)";
const char kMsgWpaAscii[] = "Please type 8~63 ASCII character! \n(For example" OPEN_QUOTE "abE23Fd22..." CLOSE_QUOTE "!)";
// The tip for TKIP/AES hexadecimal keys differs from the message: it shows
// the WEP example.
const char kTipWpaHex[] = "Please type 64 Hexadecimal digitals! \n(A-F,0-9, For example: " OPEN_QUOTE
                          "ABC1234567" CLOSE_QUOTE ")";
// Only CheckKeyPresent returns this; CheckKey never does, so an empty WEP hexadecimal key gets the
// length message from CheckKey instead.
const char kMsgKeyMissing[] = "Please key the password!";
const char kMsgKeyConfirmation[] = "Please key the correct password and confirm password!";

const char kMsgFtpIdLength[] = "FTP ID is limited up to 31 alphanumerical characters";
const char kMsgFtpPasswordLength[] = "FTP Password is limited up to 15 alphanumerical characters";
const char kMsgPathLength[] = "The path is limited up to 127 characters";
const char kMsgPathIllegal[] = "Update Path illegal, please select a correct path!";
const char kMsgServerPort[] = "The server port is limited in between 1 to 65535";

const char kMsgProfileNameMissing[] = "Please key the profile name!";
// Characters a file name can't hold on Windows.
const char kForbiddenInFileNames[] = "\\/:*?\"<>|";

// Byte limits compared with size(): a text of exactly the limit passes, and one byte more is
// refused.
const std::size_t kSsidMax = 15;
const std::size_t kFtpIdMax = 31;
const std::size_t kFtpPasswordMax = 15;
const std::size_t kPathMax = 127;
const long kPortMin = 1;
const long kPortMax = 65535;

// True when every byte is printable ASCII, the blank included. The cast keeps bytes above 0x7F,
// which are negative as signed char, from slipping past the lower bound. The empty text passes.
bool Printable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return u >= 0x20 && u <= 0x7E;
    });
}

// 0-9, A-Z, a-z in ASCII, whatever the C locale says.
bool AsciiAlphanumeric(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// 0-9 and A-F only: lower-case digits are refused.
bool UpperHex(const std::string& text) {
    // The empty text passes; CheckKey's length test is what refuses it.
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// Length first: a 40-byte ID that contains a dash gets the length message, not the character one.
const char* CheckAlphanumeric(const std::string& text, std::size_t max, const char* lengthMessage) {
    if (text.size() > max) return lengthMessage;
    if (!AsciiAlphanumeric(text)) return kMsgOnlyAlphanumeric;
    return nullptr;
}

bool EndsWith(const std::string& text, const char* tail) {
    std::size_t n = std::strlen(tail);
    // The size test must come first, because text.size() - n would otherwise wrap and compare
    // would throw std::out_of_range; "0" against ".0" is simply false.
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

}  // namespace

// Unlike the FTP fields, any printable byte passes here, blanks and punctuation included; a
// refused byte gets kMsgOnlyAlphanumeric.
const char* CheckSsid(const std::string& text) {
    if (text.size() > kSsidMax) return kMsgSsidLength;
    if (!Printable(text)) return kMsgOnlyAlphanumeric;
    return nullptr;
}

const char* CheckSsidPresent(const std::string& text) { return text.empty() ? kMsgSsidMissing : nullptr; }

const char* CheckSsidAsFileName(const std::string& text) {
    // The empty text passes both tests; CheckSsidPresent is what refuses it.
    if (text.find_first_of(kForbiddenInFileNames) != std::string::npos) return kMsgOnlyAlphanumeric;
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return kMsgOnlyAlphanumeric;
    return nullptr;
}

// The cases are tried in order and the first matching pair of codes decides; encryption none, or
// key type kKeyNone, falls through to nullptr. Example: WEP hexadecimal "abc1234567" has 10 bytes
// but lower-case letters, so UpperHex fails and the WEP hexadecimal message comes back. ASCII keys
// are judged by their length alone.
const char* CheckKey(int encryptionCode, int keyTypeCode, const std::string& key, KeyMessages messages) {
    const std::size_t n = key.size();
    if (encryptionCode == kEncryptionWep && keyTypeCode == kKeyHex) {
        if ((n == 10 || n == 26) && UpperHex(key)) return nullptr;
        return messages == KeyMessages::EditDialog ? kMsgWepHexEditDialog : kMsgWepHex;
    }
    if (encryptionCode == kEncryptionWep && keyTypeCode == kKeyAscii) return (n == 5 || n == 13) ? nullptr : kMsgWepAscii;
    const bool wpa = encryptionCode == kEncryptionTkip || encryptionCode == kEncryptionAes;
    if (wpa && keyTypeCode == kKeyHex) return (n == 64 && UpperHex(key)) ? nullptr : kMsgWpaHex;
    if (wpa && keyTypeCode == kKeyAscii) return (n >= 8 && n <= 63) ? nullptr : kMsgWpaAscii;
    return nullptr;
}

const char* CheckKeyPresent(int encryptionCode, const std::string& key) {
    // Every encryption code other than none needs a key, including codes that CheckKey has no rule
    // for.
    return (key.empty() && encryptionCode != kEncryptionNone) ? kMsgKeyMissing : nullptr;
}

const char* CheckKeyConfirmation(const std::string& key, const std::string& confirmation) {
    return key == confirmation ? nullptr : kMsgKeyConfirmation;
}

const char* KeyTipText(int encryptionCode, int keyTypeCode) {
    // Any key type other than ASCII, kKeyNone included, gets the hexadecimal tip.
    const bool ascii = keyTypeCode == kKeyAscii;
    if (encryptionCode == kEncryptionWep) return ascii ? kMsgWepAscii : kMsgWepHex;
    if (encryptionCode == kEncryptionTkip || encryptionCode == kEncryptionAes) return ascii ? kMsgWpaAscii : kTipWpaHex;
    return nullptr;
}

const char* CheckFtpId(const std::string& text) { return CheckAlphanumeric(text, kFtpIdMax, kMsgFtpIdLength); }

const char* CheckFtpPassword(const std::string& text) {
    return CheckAlphanumeric(text, kFtpPasswordMax, kMsgFtpPasswordLength);
}

const char* CheckUploadPath(const std::string& text) { return text.size() > kPathMax ? kMsgPathLength : nullptr; }

const char* CheckUploadPathHasDrive(const std::string& text) {
    // Only the second byte is looked at: "C:\data" and "x:" pass, while "\\server\share" and a
    // one-byte text are refused.
    return (text.size() >= 2 && text[1] == ':') ? nullptr : kMsgPathIllegal;
}

const char* CheckServerPort(const std::string& text, std::string& replacement) {
    // Read as a decimal number the way the C runtime's atol does, but
    // saturating instead of overflowing.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // One optional sign is taken. "-5" is read as 5, negated below to -5, and refused with the
    // replacement "1".
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long value = 0;
    // Each step is capped at 65536, so value is at most 65536 before the multiply and 655369 after
    // it, well inside long. Example: "70000" runs 7, 70, 700, 7000, then 70000 is capped to 65536,
    // which is above the limit and becomes "65535". "80ab" stops at the a and reads 80.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = std::min(value * 10 + (text[i] - '0'), kPortMax + 1);
    if (negative) value = -value;
    // A text with no leading digits, the empty text included, reads 0 and is refused here, so
    // emptying the port edit brings back "1".
    if (value < kPortMin) {
        replacement = "1";
        return kMsgServerPort;
    }
    if (value > kPortMax) {
        replacement = "65535";
        return kMsgServerPort;
    }
    return nullptr;
}

bool IpAddressMissing(const std::string& address) { return address.empty() || address == "0.0.0.0"; }

bool IpAddressEndsInZero(const std::string& address) { return EndsWith(address, ".0"); }

const char* CheckProfileNameTyping(const std::string& name) {
    // The store's own name rule is checked first, so its message wins over the file-name ones.
    if (!ProfileNameAllowed(name)) return kProfileNameRuleMessage;
    if (name.find_first_of(kForbiddenInFileNames) != std::string::npos) return kMsgOnlyAlphanumeric;
    if (!name.empty() && name.front() == ' ') return kMsgOnlyAlphanumeric;
    return nullptr;
}

const char* CheckProfileNameAtSave(const std::string& name) {
    // Emptiness is tested first, which also keeps name.back() below from running on an empty
    // string. A blank at either end is refused; the leading one is caught through
    // CheckProfileNameTyping.
    if (name.empty()) return kMsgProfileNameMissing;
    if (const char* message = CheckProfileNameTyping(name)) return message;
    if (name.back() == ' ') return kMsgOnlyAlphanumeric;
    return nullptr;
}
