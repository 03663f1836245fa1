// Every shipped file tells Windows what it is: the kit's name and version in
// its version resource, its own file name, and for programs a manifest that
// runs them as the invoking user.
#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "WinePaths.h"

namespace {

// ZEL_SHIPPED_FILES is one string of paths joined by '|'; empty pieces, as from a leading,
// trailing or doubled bar, are skipped, and each remaining path is turned into its Windows form by
// WinPathOf.
std::vector<std::string> ShippedFiles() {
    std::vector<std::string> files;
    std::stringstream list(ZEL_SHIPPED_FILES);
    std::string file;
    while (std::getline(list, file, '|'))
        if (!file.empty()) files.push_back(WinPathOf(file));
    return files;
}

// With no backslash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path comes
// back as the name.
std::string FileName(const std::string& path) {
    return path.substr(path.find_last_of('\\') + 1);
}

// The string table is looked up only under US English with code page 1252 (040904e4), so a file
// whose strings sit under another language or code page reports "(missing)" for every name.
std::string VersionString(const std::vector<char>& block, const char* name) {
    std::string key = std::string("\\StringFileInfo\\040904e4\\") + name;
    char* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
        return "(missing)";
    return value;
}

}  // namespace

TEST(ShippedFiles, CarryTheKitsVersionAndTheirOwnName) {
    auto files = ShippedFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path);
        DWORD ignored = 0;
        DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
        ASSERT_NE(0u, size);
        std::vector<char> block(size);
        ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
        // MAKELONG puts its second argument in the high word, so the major version is the high
        // word of dwFileVersionMS and the build is the high word of dwFileVersionLS.
        EXPECT_EQ(MAKELONG(0, 1), fixed->dwFileVersionMS);  // 1.0
        EXPECT_EQ(MAKELONG(3, 2), fixed->dwFileVersionLS);  // .2.3
        EXPECT_EQ("ZEL PC Kit", VersionString(block, "ProductName"));
        EXPECT_EQ("1.0.2.3", VersionString(block, "FileVersion"));
        EXPECT_EQ(FileName(path), VersionString(block, "OriginalFilename"));
    }
}

TEST(ShippedFiles, ProgramsRunAsTheInvokingUser) {
    for (const auto& path : ShippedFiles()) {
        // Only names ending in ".exe", compared without regard to case, are checked; DLLs and the
        // other shipped files carry no manifest requirement here.
        if (path.size() < 4 || lstrcmpiA(path.c_str() + path.size() - 4, ".exe") != 0) continue;
        SCOPED_TRACE(path);
        HMODULE image = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_TRUE(image != nullptr);
        // Resource type 24 is RT_MANIFEST, and id 1 is the manifest Windows applies to the
        // program's own process.
        HRSRC found = FindResourceA(image, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
        ASSERT_TRUE(found != nullptr);
        const char* text = static_cast<const char*>(LockResource(LoadResource(image, found)));
        // The resource bytes carry no terminating null, so the text is bounded by SizeofResource.
        std::string manifest(text, SizeofResource(image, found));
        EXPECT_NE(std::string::npos, manifest.find("level=\"asInvoker\""));
        FreeLibrary(image);
    }
}
