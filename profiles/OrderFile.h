#pragma once
// The order file "sort.ini": one entry (a profile's file name with ".txt") per
// line, top of the list first.
#include <string>
#include <vector>

enum class OrderRead { Read, Missing, Unreadable };

// Reads the entries with OrderEntriesOf.
OrderRead ReadOrderFile(const std::string& path, std::vector<std::string>& entries);

// The entries of an order file's text: one per line with white space trimmed
// at both ends and blank lines skipped, so names holding blanks survive. A
// line that names anything but a file in the profile folder itself (a path
// separator, a drive or stream colon, "." or "..") is left out like an entry
// whose file is missing, so that no operation reaches outside the folder.
std::vector<std::string> OrderEntriesOf(const std::string& text);

// Writes the entries into `scratch`, each followed by a line break, and only
// when that succeeded puts the scratch file in the place of the order file.
// On failure the order file is left exactly as it was and the scratch file is
// removed.
bool WriteOrderFile(const std::string& path, const std::string& scratch,
                    const std::vector<std::string>& entries);
