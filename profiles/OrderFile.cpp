/*
 * Reads, parses and writes the order file of the profile folder. ReadOrderFile checks that the
 * path exists, reads its text and hands it to OrderEntriesOf, which cuts it into trimmed lines and
 * keeps only plain file names. WriteOrderFile writes the entries to a scratch file and swaps it in
 * with ReplaceWithFile only after every write, the flush and the close succeeded.
 */
#include "OrderFile.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "ProfileFiles.h"
#include "ProfileText.h"

namespace {

// Called only with a nonempty, trimmed entry; rejects "." and "..", and any name holding a
// backslash, a slash or a colon.
bool NamesFileInFolder(const std::string& entry) {
    return entry != "." && entry != ".." && entry.find_first_of("\\/:") == std::string::npos;
}

}  // namespace

OrderRead ReadOrderFile(const std::string& path, std::vector<std::string>& entries) {
    // Cleared first, so a Missing or Unreadable result leaves the list empty.
    entries.clear();
    if (!PathExists(path)) return OrderRead::Missing;
    std::string text;
    if (!ReadTextFile(path, text)) return OrderRead::Unreadable;
    entries = OrderEntriesOf(text);
    return OrderRead::Read;
}

std::vector<std::string> OrderEntriesOf(const std::string& text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    // The "<=" also reads the piece after the last line break; for "a\nb" the pieces are "a" then
    // "b", and start ends at size + 1, which stops the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t first = start, last = end;
        while (first < last && IsScanSpace(static_cast<unsigned char>(text[first]))) ++first;
        while (last > first && IsScanSpace(static_cast<unsigned char>(text[last - 1]))) --last;
        std::string entry(text, first, last - first);
        if (!entry.empty() && NamesFileInFolder(entry)) entries.push_back(std::move(entry));
        start = end + 1;
    }
    return entries;
}

bool WriteOrderFile(const std::string& path, const std::string& scratch,
                    const std::vector<std::string>& entries) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(scratch.c_str(), "w"), std::fclose);
    if (!f) return false;
    bool written = true;
    for (const std::string& entry : entries)
        written = written && std::fputs(entry.c_str(), f.get()) >= 0 && std::fputc('\n', f.get()) != EOF;
    // Flush and close come first in each expression so they run even after a failed write; release
    // hands the stream to fclose so the unique_ptr does not close it again.
    written = std::fflush(f.get()) == 0 && written;
    written = std::fclose(f.release()) == 0 && written;
    if (written && ReplaceWithFile(scratch, path)) return true;
    // Reached on any failure, including a failed ReplaceWithFile.
    RemoveFileAt(scratch);
    return false;
}
