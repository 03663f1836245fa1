#pragma once
// White-space-delimited tokens the way a "%s" scan reads them.
#include <cstdio>
#include <string>

// The C locale's white space: the characters a "%s" scan stops at.
inline bool IsScanSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the next token from `f`; false at the end of the file.
bool ReadScanToken(std::FILE* f, std::string& token);

// Reads the next token of `text` starting at `pos` (advanced past it); false at the end.
bool NextScanToken(const std::string& text, std::size_t& pos, std::string& token);

// Whole file into `out` (text mode); false when it can't be opened or read.
bool ReadTextFile(const std::string& path, std::string& out);
