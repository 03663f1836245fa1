/*
 * Gives each test its own scratch folder, deleted with its contents when the TestFolder goes, plus
 * whole-file text helpers. On Windows a TempFolder owns the folder; elsewhere mkdtemp makes it and
 * nftw deletes it.
 */
#include "TestFolder.h"

#include <cstdio>
#include <memory>

#include "ProfileFiles.h"

#ifdef _WIN32
#include "TempFolder.h"

TestFolder::TestFolder() : owner_(new TempFolder("zelprof")) { path_ = owner_->Path(); }
TestFolder::~TestFolder() = default;
#else
#include <ftw.h>
#include <unistd.h>

#include <cstdlib>

TestFolder::TestFolder() {
    char pattern[] = "/tmp/zelprof_XXXXXX";
    // If mkdtemp fails, path_ stays empty and the destructor removes nothing.
    if (mkdtemp(pattern)) path_ = pattern;
}

TestFolder::~TestFolder() {
    if (path_.empty()) return;
    // FTW_DEPTH removes each folder's contents before the folder itself; FTW_PHYS removes links
    // without following them.
    nftw(
        path_.c_str(),
        [](const char* p, const struct stat*, int, struct FTW*) { return std::remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
}
#endif

std::string TestFolder::operator/(const std::string& name) const { return JoinPath(path_, name); }

std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder + kPathSeparator + name;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "w"), std::fclose);
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f.get()) == text.size();
    // Closing by hand lets a failed flush count as failure.
    return std::fclose(f.release()) == 0 && ok;
}

std::string ReadText(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "r"), std::fclose);
    if (!f) return "<missing>";
    std::string text;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) text.append(buf, n);
    if (std::ferror(f.get())) return "<missing>";
    return text;
}
