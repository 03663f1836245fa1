#pragma once
// A fresh folder for one test, removed with everything in it afterwards, and
// small file helpers. Files are read and written in text mode, as the profile
// code does, so line breaks compare the same on every platform.
#include <memory>
#include <string>

class TempFolder;

class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const;

private:
    std::string path_;
#ifdef _WIN32
    std::unique_ptr<TempFolder> owner_;
#endif
};

std::string JoinPath(const std::string& folder, const std::string& name);
bool WriteText(const std::string& path, const std::string& text);
// The file's text, or "<missing>" when it can't be read.
std::string ReadText(const std::string& path);
