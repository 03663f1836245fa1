// A fresh, empty folder under the temporary folder, removed with all it
// holds when the owner goes.
#pragma once

#include <string>

class TempFolder {
public:
    explicit TempFolder(const char* tag = "zel");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Path + "\" + name.
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// Deletes a folder and everything in it; true when it is gone.
bool RemoveTree(const std::string& path);
// Copies a folder and everything in it into `to` (made when missing).
bool CopyTree(const std::string& from, const std::string& to);
// Whole contents of a file, or false when it can't be read.
bool ReadWholeFile(const std::string& path, std::string* bytes);
bool WriteWholeFile(const std::string& path, const std::string& bytes);
