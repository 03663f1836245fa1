/*
 * Turns received bytes into text and cuts it into ";"-separated fields without copying: the views
 * point into the caller's bytes, which must outlive them.
 */
#include "FieldSplitter.h"

#include <cstring>

namespace receiver {

std::string_view AsText(const char* bytes, size_t count) {
    const void* nul = std::memchr(bytes, '\0', count);
    return std::string_view(bytes, nul ? static_cast<const char*>(nul) - bytes : count);
}

std::vector<std::string_view> SplitFields(std::string_view text, size_t most) {
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (fields.size() < most) {
        // Skipping every ";" here merges runs: "a;;b" gives "a" and "b", and a text of only ";"
        // gives no field.
        pos = text.find_first_not_of(';', pos);
        if (pos == std::string_view::npos) break;
        size_t end = text.find(';', pos);
        if (end == std::string_view::npos) end = text.size();
        fields.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return fields;
}

}  // namespace receiver
