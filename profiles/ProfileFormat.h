#pragma once
// The profile file: one line of ";"-terminated fields. The same bytes are the
// payload sent to the transmitter and what it sends back when asked.
#include <cstdio>
#include <string>
#include <vector>

#include "Profile.h"

// --- Writing -------------------------------------------------------------

// The codes as the writer puts them in the file: numbers written with "%d".
struct ProfileCodes {
    int createType = 0;   // 1 to 4
    int security = 0;
    int encryption = 0;
    int keyType = 0;
    int serverType = 0;   // ftpServer
};

// Turns the decimal code texts of a profile into numbers; an empty key type
// counts as 0. Fails (and leaves `out` unspecified) when another code is empty,
// a code is not a plain decimal number, or the create type is not 1 to 4; the
// writer then writes nothing.
bool ProfileCodesOf(const Profile& p, ProfileCodes& out);

// The upload path as it is stored: "/" for an FTP server (server type 1);
// otherwise every "\" becomes "/" and one final "/" is left out.
std::string UploadPathField(const std::string& folder, int serverType);

// The whole file text: 16 fields (17 for ad-hoc) each followed by ";", no line
// break. The codes come from `codes`, not from the code texts of `p`.
std::string FormatProfileText(const Profile& p, const ProfileCodes& codes);

// Writes `p` to `path` (creating or replacing it). The text goes to a scratch
// file beside the target first; the target is replaced only after the whole
// text was written and closed, so a failure never leaves a half-written
// profile and never touches an existing one. Returns false (nothing changed)
// when a code is not a number (see ProfileCodesOf), a text field holds ";"
// (it would shift every later field) or the file can't be written.
bool WriteProfileFile(const std::string& path, const Profile& p);

// --- Checking ------------------------------------------------------------

enum class ProfileHead {
    Skip,        // the file can't be opened or holds no token: left out silently
    NotProfile,  // the first token's second character is not ";"
    Profile      // passes; the create type code is returned
};

// Quick check used when the profile list is built: the first white-space
// delimited token must have ";" as its second character. On success
// `createType` receives the token's first character.
ProfileHead CheckProfileHead(const std::string& path, char& createType);
// The same check on an open stream, from its current position.
ProfileHead CheckProfileHead(std::FILE* f, char& createType);

// Strict check used by import: the file holds at least one token and every
// white-space-delimited token has ";" as its second character.
bool CheckImportFile(const std::string& path);
// The same check on an open stream, from its current position.
bool CheckImportFile(std::FILE* f);

// --- Reading -------------------------------------------------------------

// Fills a profile from the fields of `text`. Runs of white space inside a value
// come back as one space; position 9 and positions beyond 17 are dropped;
// fields never reached stay empty. Used for files and for the transmitter's
// read-back text alike.
Profile ParseProfileText(const std::string& text);

// The field that holds a file position (1 to 17); nullptr for position 9
// (a repeat of the SSID that readers skip) and for positions outside 1 to 17.
std::string* ProfileFieldAt(Profile& p, int position);

// Reads the file at `path` with ParseProfileText. False when it can't be opened.
bool ReadProfileFile(const std::string& path, Profile& out);

// --- Display -------------------------------------------------------------

// Create type in the existing-profiles window: "904SI", "Ad-hoc",
// "Infrastructure Auto", "Infrastructure Manual"; other codes as stored.
std::string CreateTypeText(const std::string& code);
// Create type in the wizard's confirmation: as above, but "4" is shown
// "Infrastructure Manua|".
std::string ConfirmCreateTypeText(const std::string& code);
// "Open", "Shared", "WPA-PSK", "WPA2-PSK"; other codes as stored.
std::string SecurityText(const std::string& code);
// The wizard's own security names: "open", "Shared", "WPA-Personal", "WPA2-Personal".
std::string SecurityWizardName(const std::string& code);
// A wizard security name as windows show it: "WPA2-Personal" -> "WPA2-PSK",
// "WPA-Personal" -> "WPA-PSK", anything else unchanged.
std::string SecurityNameForDisplay(const std::string& wizardName);
// "None", "WEP", "TKIP", "AES"; other codes as stored.
std::string EncryptionText(const std::string& code);
// "HEX", "ASCII"; empty whenever the encryption displays as "None"; other codes as stored.
std::string KeyTypeText(const std::string& keyTypeCode, const std::string& encryptionCode);
// "Pelu File Server", "FTP Server"; other codes as stored.
std::string ServerTypeText(const std::string& code);

// Column captions and widths of the two-column lists that show a profile.
extern const char* const kProfileFieldColumn;   // "Filed"
extern const char* const kProfileValueColumn;   // "Value"
constexpr int kProfileFieldColumnWidth = 120;
constexpr int kProfileValueColumnWidth = 240;

struct ProfileRow {
    std::string label;
    std::string value;
};

// The label/value rows of the details list, in label order; "RF Channel" last
// and only for ad-hoc profiles with a channel.
std::vector<ProfileRow> DisplayProfile(const Profile& p);
