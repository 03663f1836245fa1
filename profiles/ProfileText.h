#pragma once
// White-space-delimited tokens the way a "%s" scan reads them.
#include <cstdio>
#include <string>

// The C locale's white space: the characters a "%s" scan stops at.
inline bool IsScanSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the next token from `f` but keeps only its first `keep` characters in
// `head`: the checks look at a token's first two characters, and a file
// without white space must not be held in memory whole. False at the end of
// the file.
bool ReadScanTokenHead(std::FILE* f, std::string& head, std::size_t keep);

// Reads the next token of `text` starting at `pos` (advanced past it); false at the end.
bool NextScanToken(const std::string& text, std::size_t& pos, std::string& token);

// Whole file into `out` (text mode); false when it can't be opened or read.
bool ReadTextFile(const std::string& path, std::string& out);
