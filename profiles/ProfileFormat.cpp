/*
 * Writes, checks, reads and displays profile files. WriteProfileFile converts the code texts to
 * numbers with ProfileCodesOf and rejects values holding ";". It then has FormatProfileText build
 * the single line and puts it in place through a scratch file and ReplaceWithFile.
 * ParseProfileText joins the tokens of NextScanToken and cuts them at each ";" into numbered
 * positions, which ProfileFieldAt maps to Profile members. The two checks read only the first two
 * characters of each token through ReadScanTokenHead. The display functions turn codes into words
 * with small code/text tables and show any unknown code as stored.
 */
#include "ProfileFormat.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ProfileFiles.h"
#include "ProfileText.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Both profile checks look at no more of a token than its first two characters.
constexpr std::size_t kCheckedHead = 2;

// An fopen failure yields an empty FilePtr; unique_ptr never calls fclose on a null pointer, so
// callers only need to test it.
FilePtr OpenFile(const std::string& path, const char* mode) {
    return FilePtr(std::fopen(path.c_str(), mode), std::fclose);
}

// A code as "%d" would have written it: optional minus sign and decimal digits.
bool DecimalCode(const std::string& text, int& out) {
    // Accepts exactly an optional "-" followed by at least one digit, so "", "-", "+5", " 5" and
    // "5 " all fail before strtol is reached.
    if (text.empty()) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    errno = 0;
    long v = std::strtol(text.c_str(), nullptr, 10);
    // Out-of-range text fails either through ERANGE or through the int bounds where long is wider
    // than int; for example "99999999999" never reaches `out`.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

struct CodeText {
    const char* code;
    const char* text;
};

template <std::size_t N>
std::string Lookup(const CodeText (&table)[N], const std::string& code) {
    for (const CodeText& row : table)
        if (code == row.code) return row.text;
    return code;
}

const CodeText kCreateTypes[] = {
    {"1", "904SI"}, {"2", "Ad-hoc"}, {"3", "Infrastructure Auto"}, {"4", "Infrastructure Manual"}};
const CodeText kConfirmCreateTypes[] = {
    {"1", "904SI"}, {"2", "Ad-hoc"}, {"3", "Infrastructure Auto"}, {"4", "Infrastructure Manua|"}};
const CodeText kSecurities[] = {{"0", "Open"}, {"1", "Shared"}, {"3", "WPA-PSK"}, {"5", "WPA2-PSK"}};
const CodeText kSecurityWizardNames[] = {
    {"0", "open"}, {"1", "Shared"}, {"3", "WPA-Personal"}, {"5", "WPA2-Personal"}};
const CodeText kEncryptions[] = {{"0", "None"}, {"1", "WEP"}, {"2", "TKIP"}, {"3", "AES"}};
const CodeText kKeyTypes[] = {{"0", "HEX"}, {"1", "ASCII"}};
const CodeText kServerTypes[] = {{"0", "Pelu File Server"}, {"1", "FTP Server"}};

}  // namespace

const char* const kProfileFieldColumn = "Filed";
const char* const kProfileValueColumn = "Value";

// Positions are 1-based and match the order FormatProfileText writes: position 1 is the create
// type and position 17 the RF channel.
std::string* ProfileFieldAt(Profile& p, int position) {
    switch (position) {
    case 1: return &p.createType;
    case 2: return &p.ssid;
    case 3: return &p.ipAddress;
    case 4: return &p.ftpId;
    case 5: return &p.ftpPassword;
    case 6: return &p.serverIp;
    case 7: return &p.uploadPath;
    case 8: return &p.key;
    case 10: return &p.securityCode;
    case 11: return &p.encryptionCode;
    case 12: return &p.keyTypeCode;
    case 13: return &p.subnetMask;
    case 14: return &p.gateway;
    case 15: return &p.ftpServer;
    case 16: return &p.serverPort;
    case 17: return &p.rfChannel;
    default: return nullptr;  // 9 repeats the SSID; beyond 17 nothing is kept
    }
}

bool ProfileCodesOf(const Profile& p, ProfileCodes& out) {
    // A profile without a key type (the edit dialog holds none for some
    // profiles, a short read-back leaves it empty) is written with key type 0.
    const std::string keyType = p.keyTypeCode.empty() ? "0" : p.keyTypeCode;
    // The && chain stops at the first failure, so later members of `out` may keep older values; a
    // create type of "5" or "01x" fails here.
    return DecimalCode(p.createType, out.createType) && out.createType >= 1 && out.createType <= 4 &&
           DecimalCode(p.securityCode, out.security) && DecimalCode(p.encryptionCode, out.encryption) &&
           DecimalCode(keyType, out.keyType) && DecimalCode(p.ftpServer, out.serverType);
}

std::string UploadPathField(const std::string& folder, int serverType) {
    // For server type 1 the folder is ignored. Otherwise "a\b\" becomes "a/b/" and then "a/b";
    // only one final "/" goes, so "a//" ends as "a/".
    if (serverType == 1) return "/";
    std::string field = folder;
    for (char& c : field)
        if (c == '\\') c = '/';
    if (!field.empty() && field.back() == '/') field.pop_back();
    return field;
}

std::string FormatProfileText(const Profile& p, const ProfileCodes& codes) {
    std::string out;
    auto text = [&out](const std::string& value) {
        out += value;
        out += ';';
    };
    auto number = [&out](int value) {
        // Sixteen bytes hold the longest int ("-2147483648", 11 characters), the ";" and the
        // terminating NUL.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d;", value);
        out += buf;
    };
    number(codes.createType);
    text(p.ssid);
    text(p.ipAddress);
    text(p.ftpId);
    text(p.ftpPassword);
    text(p.serverIp);
    text(UploadPathField(p.uploadPath, codes.serverType));
    text(p.key);
    // The SSID is written a second time at position 9, the position that ProfileFieldAt skips when
    // reading.
    text(p.ssid);
    number(codes.security);
    number(codes.encryption);
    number(codes.keyType);
    text(p.subnetMask);
    text(p.gateway);
    number(codes.serverType);
    text(p.serverPort);
    // Only ad-hoc (create type 2) gets a 17th field, so other profiles keep whatever RF channel
    // text they hold out of the file.
    if (codes.createType == 2) text(p.rfChannel);
    return out;
}

bool WriteProfileFile(const std::string& path, const Profile& p) {
    ProfileCodes codes;
    if (!ProfileCodesOf(p, codes)) return false;
    // A ";" inside a value would shift every later field.
    for (const std::string* value : {&p.ssid, &p.ipAddress, &p.ftpId, &p.ftpPassword, &p.serverIp,
                                     &p.uploadPath, &p.key, &p.subnetMask, &p.gateway, &p.serverPort,
                                     &p.rfChannel})
        if (value->find(';') != std::string::npos) return false;
    const std::string text = FormatProfileText(p, codes);

    // The scratch file sits in the target's folder, so the final rename never crosses folders.
    const std::string scratch = path + ".tmp";
    FilePtr f = OpenFile(scratch, "w");
    if (!f) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), f.get()) == text.size();
    // Buffered bytes can fail at fflush or at fclose, so both results count. release() hands the
    // stream to fclose here so the FilePtr doesn't close it a second time.
    written = std::fflush(f.get()) == 0 && written;
    written = std::fclose(f.release()) == 0 && written;
    if (written && ReplaceWithFile(scratch, path)) return true;
    // Any failure, including a failed replace, removes the scratch file and leaves the target
    // untouched. The removal's own result is not checked.
    RemoveFileAt(scratch);
    return false;
}

ProfileHead CheckProfileHead(const std::string& path, char& createType) {
    FilePtr f = OpenFile(path, "r");
    return f ? CheckProfileHead(f.get(), createType) : ProfileHead::Skip;
}

ProfileHead CheckProfileHead(std::FILE* f, char& createType) {
    std::string head;
    // No token at all (an empty or all-white-space file) or a read error counts as Skip rather
    // than NotProfile.
    if (!ReadScanTokenHead(f, head, kCheckedHead)) return ProfileHead::Skip;
    // "3;Home;..." gives head "3;" and create type '3'. "12;..." gives head "12" and is
    // NotProfile.
    if (head.size() < 2 || head[1] != ';') return ProfileHead::NotProfile;
    createType = head[0];
    return ProfileHead::Profile;
}

bool CheckImportFile(const std::string& path) {
    FilePtr f = OpenFile(path, "r");
    return f && CheckImportFile(f.get());
}

bool CheckImportFile(std::FILE* f) {
    std::string head;
    bool any = false;
    while (ReadScanTokenHead(f, head, kCheckedHead)) {
        // A single token without ";" as its second character rejects the whole file, so one
        // malformed line anywhere is enough.
        if (head.size() < 2 || head[1] != ';') return false;
        any = true;
    }
    // Reaching the end without a token returns false. ferror separates a clean end of file from a
    // read failure, which also ends the token loop.
    return any && !std::ferror(f);
}

Profile ParseProfileText(const std::string& text) {
    Profile p;
    std::string accumulator;
    int position = 1;
    bool first = true;
    std::size_t pos = 0;
    std::string token;
    auto cutFields = [&] {
        // Cut from a running start and drop the cut text once: erasing after
        // every field would make a long run of fields quadratic.
        std::size_t start = 0, cut;
        while ((cut = accumulator.find(';', start)) != std::string::npos) {
            if (std::string* field = ProfileFieldAt(p, position)) field->assign(accumulator, start, cut - start);
            start = cut + 1;
            ++position;
        }
        accumulator.erase(0, start);
    };
    // For example, the tokens "1;Home" and "Net;" build "1;Home Net;", which cuts into create type
    // "1" and SSID "Home Net".
    while (NextScanToken(text, pos, token)) {
        // Every token after the first joins with one space, even onto an empty
        // accumulator: runs of white space inside a value come back as one space.
        if (first) accumulator = token;
        else accumulator += " " + token;
        first = false;
        // A ";" in the middle of a token is not cut here; it waits until a later token ends in ";"
        // or until the final cut.
        if (token.back() == ';') cutFields();
    }
    // Text glued to the end of the last field ("...;8000;tail") must not cost
    // the fields before it: they are cut, only the text after the last ";" is dropped.
    cutFields();
    return p;
}

bool ReadProfileFile(const std::string& path, Profile& out) {
    std::string text;
    // When the file can't be read, `out` is left exactly as the caller passed it.
    if (!ReadTextFile(path, text)) return false;
    out = ParseProfileText(text);
    return true;
}

std::string CreateTypeText(const std::string& code) { return Lookup(kCreateTypes, code); }
std::string ConfirmCreateTypeText(const std::string& code) { return Lookup(kConfirmCreateTypes, code); }
std::string SecurityText(const std::string& code) { return Lookup(kSecurities, code); }
std::string SecurityWizardName(const std::string& code) { return Lookup(kSecurityWizardNames, code); }

std::string SecurityNameForDisplay(const std::string& wizardName) {
    if (wizardName == "WPA2-Personal") return "WPA2-PSK";
    if (wizardName == "WPA-Personal") return "WPA-PSK";
    return wizardName;
}

std::string EncryptionText(const std::string& code) { return Lookup(kEncryptions, code); }

std::string KeyTypeText(const std::string& keyTypeCode, const std::string& encryptionCode) {
    // The test is on the displayed word, so any encryption code that shows as "None" (code "0")
    // blanks the key type whatever its code.
    if (EncryptionText(encryptionCode) == "None") return "";
    return Lookup(kKeyTypes, keyTypeCode);
}

std::string ServerTypeText(const std::string& code) { return Lookup(kServerTypes, code); }

std::vector<ProfileRow> DisplayProfile(const Profile& p) {
    std::vector<ProfileRow> rows = {
        {"Create Type", CreateTypeText(p.createType)},
        {"SSID", p.ssid},
        {"IP", p.ipAddress},
        {"Mask", p.subnetMask},
        {"Gateway", p.gateway},
        {"Security", SecurityText(p.securityCode)},
        {"Encryption", EncryptionText(p.encryptionCode)},
        {"Key Type", KeyTypeText(p.keyTypeCode, p.encryptionCode)},
        {"Key", p.key},
        {"Server Type", ServerTypeText(p.ftpServer)},
        {"Server IP", p.serverIp},
        {"Server Port", p.serverPort},
        {"ID", p.ftpId},
        {"Password", p.ftpPassword},
        {"Pelu File Server Upload Path", p.uploadPath},
    };
    // The row depends on the displayed create type, so only code "2" with a non-empty channel adds
    // it.
    if (!p.rfChannel.empty() && CreateTypeText(p.createType) == "Ad-hoc") rows.push_back({"RF Channel", p.rfChannel});
    return rows;
}
