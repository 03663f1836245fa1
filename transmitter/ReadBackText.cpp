/*
 * Fills a fresh Profile that keeps only the current RF channel and replaces the caller's profile
 * once the walk ends: "a;b;c" puts "a" and "b" at positions 1 and 2 and drops "c".
 */
#include "ReadBackText.h"

#include "ProfileFormat.h"

void FillFromReadBack(Profile& profile, const std::string& payload) {
    Profile filled;
    filled.rfChannel = profile.rfChannel;
    int position = 1;
    std::size_t start = 0;
    for (std::size_t semicolon = payload.find(';'); semicolon != std::string::npos;
         semicolon = payload.find(';', start)) {
        // The channel (position 17) is never sent back.
        std::string* field = position < 17 ? ProfileFieldAt(filled, position) : nullptr;
        if (field)
            *field = payload.substr(start, semicolon - start);
        ++position;
        start = semicolon + 1;
    }
    profile = filled;
}
