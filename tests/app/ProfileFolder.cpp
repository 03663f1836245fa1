/*
 * Wraps the aside folder with helpers for profile text files and the sort.ini order list. The
 * folder is ready only when the real folder was moved aside, or was absent, and an empty one was
 * made.
 */
#include "ProfileFolder.h"

#include "TempFolder.h"

#include <windows.h>

#include <sstream>

ProfileFolder::ProfileFolder() { ready_ = aside_.Ready() && aside_.Make(); }

bool ProfileFolder::WriteProfile(const std::string& name, const std::string& text) const {
    return WriteWholeFile(*this / (name + ".txt"), text);
}

bool ProfileFolder::WriteOrder(const std::vector<std::string>& names) const {
    std::string text;
    // Each name gets ".txt" and CRLF: {"Office", "Lab"} writes "Office.txt\r\nLab.txt\r\n".
    for (const std::string& name : names) text += name + ".txt\r\n";
    return WriteWholeFile(*this / "sort.ini", text);
}

std::vector<std::string> ProfileFolder::Order() const {
    std::istringstream lines(Read("sort.ini"));
    std::vector<std::string> names;
    // Entries are split on whitespace. An entry longer than four characters loses its last four,
    // the ".txt" that WriteOrder adds.
    for (std::string entry; lines >> entry;)
        names.push_back(entry.size() > 4 ? entry.substr(0, entry.size() - 4) : entry);
    return names;
}

std::string ProfileFolder::Read(const std::string& file) const {
    std::string bytes;
    // A sentinel stands in for the text when the file cannot be read, so comparisons show it
    // plainly.
    return ReadWholeFile(*this / file, &bytes) ? bytes : "<missing>";
}

bool ProfileFolder::Exists(const std::string& file) const {
    return GetFileAttributesA((*this / file).c_str()) != INVALID_FILE_ATTRIBUTES;
}
