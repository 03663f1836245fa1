/*
 * Reads files and white-space-delimited tokens the way a "%s" scan would, either straight from an
 * open file or from text already read whole with ReadTextFile.
 */
#include "ProfileText.h"

#include <memory>

bool ReadScanTokenHead(std::FILE* f, std::string& head, std::size_t keep) {
    head.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && IsScanSpace(c)) {
    }
    // True when the skip stopped on a non-space character; characters past `keep` are still
    // consumed, so the file position ends after the whole token.
    const bool any = c != EOF;
    for (; c != EOF && !IsScanSpace(c); c = std::fgetc(f))
        if (head.size() < keep) head.push_back(static_cast<char>(c));
    return any;
}

bool NextScanToken(const std::string& text, std::size_t& pos, std::string& token) {
    while (pos < text.size() && IsScanSpace(static_cast<unsigned char>(text[pos]))) ++pos;
    std::size_t start = pos;
    while (pos < text.size() && !IsScanSpace(static_cast<unsigned char>(text[pos]))) ++pos;
    token.assign(text, start, pos - start);
    return !token.empty();
}

bool ReadTextFile(const std::string& path, std::string& out) {
    out.clear();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "r"), std::fclose);
    if (!f) return false;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) out.append(buf, n);
    return !std::ferror(f.get());
}
