#include "OrderFile.h"

#include <cstdio>
#include <memory>

#include "ProfileFiles.h"
#include "ProfileText.h"

OrderRead ReadOrderFile(const std::string& path, std::vector<std::string>& entries) {
    entries.clear();
    if (!PathExists(path)) return OrderRead::Missing;
    std::string text;
    if (!ReadTextFile(path, text)) return OrderRead::Unreadable;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t first = start, last = end;
        while (first < last && IsScanSpace(static_cast<unsigned char>(text[first]))) ++first;
        while (last > first && IsScanSpace(static_cast<unsigned char>(text[last - 1]))) --last;
        if (last > first) entries.emplace_back(text, first, last - first);
        start = end + 1;
    }
    return OrderRead::Read;
}

bool WriteOrderFile(const std::string& path, const std::string& scratch,
                    const std::vector<std::string>& entries) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(scratch.c_str(), "w"), std::fclose);
    if (!f) return false;
    bool written = true;
    for (const std::string& entry : entries)
        written = written && std::fputs(entry.c_str(), f.get()) >= 0 && std::fputc('\n', f.get()) != EOF;
    written = std::fflush(f.get()) == 0 && written;
    written = std::fclose(f.release()) == 0 && written;
    if (written && ReplaceWithFile(scratch, path)) return true;
    RemoveFileAt(scratch);
    return false;
}
