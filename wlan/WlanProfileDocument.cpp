/*
 * Builds a WLAN profile document by splitting a template at white space. Each token that starts
 * with a known start tag is replaced by a whole element built from the network's values, and every
 * other token is copied. WriteWlanProfileDocument reads the whole template file first, runs that
 * rewriting and writes the result, removing a document it could not write completely. The helpers
 * escape XML characters, spell the SSID in hex and tell a raw 64-digit WPA key from a pass phrase.
 */
#include "WlanProfileDocument.h"

#include <cstdio>
#include <memory>

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Without escaping, a name such as "Tom&Jerry" makes a document that the
// platform's parser refuses, and the network could never be joined.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string HexDigits(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        // Each byte gives two digits, high half first: 'A' (0x41) gives "41", so the SSID "AB"
        // becomes "4142".
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

bool IsRawWpaKey(const std::string& key) {
    // Only exactly 64 hex digits, in either case, count as a raw key; 63 digits or any other
    // character make it a pass phrase.
    if (key.size() != 64) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::string Element(const char* name, const std::string& content) {
    return std::string("<") + name + ">" + content + "</" + name + ">";
}

}  // namespace

std::string WlanProfileDocumentText(const std::string& templateText, const WlanProfileValues& values) {
    // The test is case-sensitive: "WEP" and "WEP104" match, "wep" does not.
    const bool wep = StartsWith(values.encryption, "WEP");
    std::string out;
    size_t pos = 0;
    for (;;) {
        while (pos < templateText.size() && IsSpace(templateText[pos])) ++pos;
        if (pos >= templateText.size()) break;
        size_t end = pos;
        while (end < templateText.size() && !IsSpace(templateText[end])) ++end;
        const std::string token = templateText.substr(pos, end - pos);
        pos = end;

        if (StartsWith(token, "<name>")) {
            out += Element("name", Escaped(values.ssid));
        } else if (StartsWith(token, "<hex>")) {
            out += Element("hex", HexDigits(values.ssid));
        } else if (StartsWith(token, "<authentication>")) {
            out += Element("authentication", Escaped(values.authentication));
        } else if (StartsWith(token, "<encryption>")) {
            out += Element("encryption", Escaped(values.encryption));
        } else if (StartsWith(token, "<sharedKey>") && values.encryption == "none") {
            out += "</security>\n</MSM>\n</WLANProfile>";
            return out;
        } else if (StartsWith(token, "<keyType>")) {
            out += Element("keyType", wep || IsRawWpaKey(values.key) ? "networkKey" : "passPhrase");
        } else if (StartsWith(token, "<keyMaterial>")) {
            out += Element("keyMaterial", Escaped(values.key));
        } else if (StartsWith(token, "<keyIndex>")) {
            if (wep) out += Element("keyIndex", "0");
        } else {
            out += token;
        }
        // The token is never empty here, because the scan above stopped on a non-space, so back()
        // is valid.
        out += token.back() == '>' ? '\n' : ' ';
    }
    return out;
}

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

bool WriteWlanProfileDocument(const std::string& templatePath, const std::string& documentPath,
                              const std::string& ssid, const std::string& authentication,
                              const std::string& encryption, const std::string& key) {
    std::string templateText;
    {
        File in(std::fopen(templatePath.c_str(), "r"));
        if (!in) return false;
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) templateText.append(buffer, got);
        if (std::ferror(in.get())) return false;
    }
    const std::string document =
        WlanProfileDocumentText(templateText, WlanProfileValues{ssid, authentication, encryption, key});

    std::FILE* out = std::fopen(documentPath.c_str(), "w");
    if (!out) return false;
    bool written = std::fwrite(document.data(), 1, document.size(), out) == document.size();
    // fclose can fail while flushing, so its result counts toward success too; it runs even after
    // a short fwrite, so the file is closed before it is removed.
    written = std::fclose(out) == 0 && written;
    if (!written) std::remove(documentPath.c_str());
    return written;
}
