// Any template and any network values: the profile document is written
// without overrun, and from the shipped template it is well-formed whatever
// bytes the SSID and the key hold.
//
// Input: one byte of choices (template, authentication, encryption), the
// SSID's length (0 to 32) and bytes, the key's length (0 to 64) and bytes,
// then the template itself when the shipped one is not chosen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "WlanProfileDocument.h"

namespace {

const char* const kAuthentications[] = {"open", "shared", "WPAPSK", "WPA2PSK"};
const char* const kEncryptions[] = {"none", "WEP", "TKIP", "AES"};

const std::string& ShippedTemplate() {
    static const std::string text = [] {
        std::ifstream in(ZEL_SHIPPED_PROFILE_TEMPLATE, std::ios::binary);
        std::string t{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (t.empty()) abort();
        return t;
    }();
    return text;
}

// Takes a length byte (folded into 0..limit) and that many bytes.
std::string Take(const uint8_t*& data, size_t& size, size_t limit) {
    if (size == 0) return std::string();
    size_t n = data[0] % (limit + 1);
    ++data, --size;
    if (n > size) n = size;
    std::string out(reinterpret_cast<const char*>(data), n);
    data += n, size -= n;
    return out;
}

// Tags nest and close in order, and "&" only starts an entity.
bool WellFormed(const std::string& doc) {
    std::vector<std::string> open;
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] == '&') {
            const size_t semi = doc.find(';', i);
            if (semi == std::string::npos || semi - i > 6) return false;
            continue;
        }
        if (doc[i] == '>') return false;  // a ">" outside a tag is legal XML but never written here
        if (doc[i] != '<') continue;
        const size_t close = doc.find('>', i);
        if (close == std::string::npos) return false;
        std::string tag = doc.substr(i + 1, close - i - 1);
        i = close;
        if (tag.empty() || tag.find('<') != std::string::npos) return false;
        if (tag[0] == '?') continue;
        if (tag[0] == '/') {
            if (open.empty() || open.back() != tag.substr(1)) return false;
            open.pop_back();
        } else {
            open.push_back(tag.substr(0, tag.find(' ')));
        }
    }
    return open.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t choice = data[0];
    ++data, --size;
    WlanProfileValues values;
    values.authentication = kAuthentications[choice & 3];
    values.encryption = kEncryptions[(choice >> 2) & 3];
    values.ssid = Take(data, size, 32);
    values.key = Take(data, size, 64);
    const bool shipped = choice & 0x10;
    const std::string templateText = shipped ? ShippedTemplate() : std::string(reinterpret_cast<const char*>(data), size);

    const std::string document = WlanProfileDocumentText(templateText, values);
    if (shipped) {
        if (!WellFormed(document)) abort();
        // The stored profile is named after the network, in both name elements.
        if (values.ssid.find_first_of("&<>\"'") == std::string::npos &&
            document.find("<name>" + values.ssid + "</name>") == std::string::npos)
            abort();
    }
    return 0;
}
