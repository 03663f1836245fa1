// The rules every window applies to what the user types: SSID, network
// key, FTP log-in, received-file path, server port, profile name and IP
// addresses, with the messages shown when a rule is broken. Plain C++; the
// windows read their controls and show the message.
//
// Each Check... function returns nullptr when the text passes, otherwise
// the message to show (a static text; the box's caption is the
// application's title, see AppTitle.h). Lengths count bytes.
//
// Rules applied "on every change" are used like this: read the edit, check
// it; on a message show it and put the edit's last accepted text back, else
// the text becomes the last accepted text.
#pragma once

#include <string>

// ---- SSID (wizard step 2 and the edit dialog)

// On every change: at most 15 bytes, each from 0x20 (blank) to 0x7E.
const char* CheckSsid(const std::string& text);
// Next / Save: not empty.
const char* CheckSsidPresent(const std::string& text);
// Edit dialog Save, where the SSID names the profile's file: none of
// \ / : * ? " < > | and no leading or trailing blank.
const char* CheckSsidAsFileName(const std::string& text);

// ---- Network key (wizard step 3 and the edit dialog)

// Codes as WizardProfile holds them.
enum EncryptionCode { kEncryptionNone = 0, kEncryptionWep = 1, kEncryptionTkip = 2, kEncryptionAes = 3 };
enum KeyTypeCode { kKeyHex = 0, kKeyAscii = 1, kKeyNone = 2 };

// The edit dialog's WEP hexadecimal message has a blank after its line
// break; every other message is the same in both windows.
enum class KeyMessages { Wizard, EditDialog };

// The key's length and characters for the encryption and key type: WEP
// hexadecimal 10 or 26 of 0-9, A-F (upper case only); WEP ASCII 5 or 13 of
// any kind; TKIP/AES hexadecimal 64 of 0-9, A-F; TKIP/AES ASCII 8 to 63 of
// any kind. Other combinations have no rule.
const char* CheckKey(int encryptionCode, int keyTypeCode, const std::string& key,
                     KeyMessages messages = KeyMessages::Wizard);
// A key is needed unless the encryption is none.
const char* CheckKeyPresent(int encryptionCode, const std::string& key);
// The confirmation equals the key, byte for byte (case counts).
const char* CheckKeyConfirmation(const std::string& key, const std::string& confirmation);
// The tip that tells what to type for the encryption and key type; nullptr
// with no encryption (the tip then stays as it is).
const char* KeyTipText(int encryptionCode, int keyTypeCode);

// ---- File server (wizard step 4 and the edit dialog)

// On every change: at most 31 bytes of 0-9, A-Z, a-z (the length first).
const char* CheckFtpId(const std::string& text);
// On every change: at most 15 bytes of 0-9, A-Z, a-z (the length first).
const char* CheckFtpPassword(const std::string& text);
// On every change: at most 127 bytes, any characters.
const char* CheckUploadPath(const std::string& text);
// Edit dialog Save, kit's own server: at least two characters, the second
// being ":" (a drive letter and colon).
const char* CheckUploadPathHasDrive(const std::string& text);

// On every change of the port edit. The text is read as a decimal number
// (leading blanks and a sign allowed, a text without leading digits counts
// as 0, huge numbers count as above the limit); below 1 the edit is to
// become "1", above 65535 "65535". Returns the message and sets
// `replacement` in those cases; nullptr and `replacement` untouched
// otherwise.
const char* CheckServerPort(const std::string& text, std::string& replacement);

// ---- IP addresses (dotted-quad texts as the address controls give them)

// "0.0.0.0": nothing was typed (a blank control reads so too).
bool IpAddressMissing(const std::string& address);
// Its last two characters are ".0": a network's own address.
bool IpAddressEndsInZero(const std::string& address);

// ---- Profile name (wizard step 5)

// On every change: at most 15 bytes, each from 0x20 to 0x7E; and, since
// the name becomes a file name, none of \ / : * ? " < > | and no leading
// blank. The empty text passes (the user may be retyping it).
const char* CheckProfileNameTyping(const std::string& name);
// At Save: the rule above, not empty, and no trailing blank either (the
// order file can't hold a name that begins or ends in a blank).
const char* CheckProfileNameAtSave(const std::string& name);

// ---- Messages that several windows show outside the rules above

extern const char kMsgKeyTheNecessaryInformation[];  // "Please key the necessary information!"
extern const char kMsgIpAddressIllegal[];            // "The IP address is illegal!"
extern const char kMsgKeyTheIpAddress[];             // "Please key the IP address!"
extern const char kMsgKeyTheGatewayAddress[];        // "Please key the Gateway address!"
extern const char kMsgKeyTheEnoughInformation[];     // "Please key the enough information!"
extern const char kMsgOnlyAlphanumeric[];            // "Only alphanumeric characters are allowed"
