/*
 * Keeps the profile files and an order file in one folder under the user's application-data
 * folder, and drives a window through ProfileStoreUi. Ready() finds and creates that folder on
 * first use. Each action reads the order file's entries, edits the list, and writes it back with
 * WriteOrderFile through a scratch file. LoadProfileList then rebuilds the rows from the entries
 * whose files pass CheckProfileHead. Rows therefore map to order lines that can skip entries,
 * which MoveProfileEntry must map back. SetPendingName's name and flag make the next rebuild put a
 * renamed profile first.
 */
#include "ProfileStore.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "OrderFile.h"
#include "ProfileFiles.h"
#include "ProfileFormat.h"

const char* const kProfileNameRuleMessage = "Profile name is limited up to 15 alphanumerical characters";
const char* const kSelectProfileMessage = "Please select a profile!";
const char* const kWarningCaption = "Warning";
const char* const kImportFileFilter = "ZEL Profile (*.txt)|*.txt|";
const char* const kImportDefaultExtension = "txt";

namespace {

const char* const kOrderFileName = "sort.ini";
const char* const kScratchFileName = "sort1.ini";
const char* const kExtension = ".txt";
const char* const kNoCaption = "";

std::string OpenIniFail(const std::string& path) { return "Open INI File " + path + " fail!"; }
std::string NotAProfile(const std::string& name) { return name + " is not a correct ZEL profile"; }
const char* const kOpenIniFail = "Open INI File fail!";
const char* const kImportFail = "Import fail! You already have the same file!";
const char* const kAtTheTop = "At the top!";
const char* const kAtTheBottom = "At the bottom!";

// The test is case-sensitive and needs no dot: "notes.TXT" fails while "atxt" passes.
bool EndsWithTxt(const std::string& name) {
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "txt") == 0;
}

// The names that end exactly in "txt": the platform's own "*.txt" match is
// looser (case, short names).
std::vector<std::string> KeepExactTxt(std::vector<std::string> names) {
    names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& n) { return !EndsWithTxt(n); }),
                names.end());
    return names;
}

// The file name part of a path as a Windows user gives it (either separator).
std::string BaseName(const std::string& path) {
    // "C:\in\a.txt" and "dir/a.txt" both give "a.txt"; a path ending in a separator gives an empty
    // name.
    std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// An order-file line that the list shows as a row.
struct Listed {
    std::size_t line;
    ProfileIcon icon;
};

}  // namespace

// Allows at most kProfileNameMaxLength printable ASCII characters (0x20 to 0x7E). Spaces,
// punctuation and the empty name all pass.
bool ProfileNameAllowed(const std::string& name) {
    if (name.size() > kProfileNameMaxLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return u >= 0x20 && u <= 0x7E;
    });
}

// Uses the platform's AppDataFolder; the second constructor takes any locator in its place.
ProfileStore::ProfileStore(ProfileStoreUi& ui) : ProfileStore(ui, AppDataFolder) {}

ProfileStore::ProfileStore(ProfileStoreUi& ui, AppDataLocator locate) : ui_(ui), locate_(std::move(locate)) {}

bool ProfileStore::EnsureProfileFolder() {
    std::string appData;
    // A missing locator, a failing one or an empty folder all leave the store unlocated, so the
    // next Ready() tries again.
    if (!locate_ || !locate_(appData) || appData.empty()) {
        located_ = false;
        folder_.clear();
        // The failure message appears once per store, however often later calls retry.
        if (!unavailableReported_) {
            unavailableReported_ = true;
            const std::string sep(1, kPathSeparator);
            ui_.ShowMessage(OpenIniFail("Pelu" + sep + "ZEL" + sep + "Profile" + sep + kOrderFileName), kNoCaption);
        }
        return false;
    }
    // Each level in turn; an existing folder is fine, and a level that can't be
    // made shows up later as files that can't be read or written.
    folder_ = appData;
    for (const char* level : {"Pelu", "ZEL", "Profile"}) {
        folder_ += kPathSeparator;
        folder_ += level;
        MakeFolder(folder_);
    }
    // Once set, located_ is never cleared, so later calls skip the folder creation entirely.
    located_ = true;
    return true;
}

bool ProfileStore::Ready() { return located_ || EnsureProfileFolder(); }

std::string ProfileStore::ProfilePath(const std::string& name) const {
    // A name "home" gives "<folder>/home.txt" on POSIX and "<folder>\home.txt" on Windows.
    return folder_ + kPathSeparator + name + kExtension;
}

std::string ProfileStore::OrderFilePath() const { return folder_ + kPathSeparator + kOrderFileName; }

std::string ProfileStore::ScratchFilePath() const { return folder_ + kPathSeparator + kScratchFileName; }

std::string ProfileStore::EntryPath(const std::string& entry) const { return folder_ + kPathSeparator + entry; }

bool ProfileStore::WriteOrder(const std::vector<std::string>& entries) {
    return WriteOrderFile(OrderFilePath(), ScratchFilePath(), entries);
}

std::vector<std::string> ProfileStore::FolderEntries() const {
    return KeepExactTxt(ListFolderFiles(folder_, "txt"));
}

OrderRead ProfileStore::ReadOrderOrFolder(std::vector<std::string>& entries) const {
    OrderRead read = ReadOrderFile(OrderFilePath(), entries);
    // Without an order file every profile in the folder is listed, so a new
    // order file starts from them rather than hiding them.
    if (read == OrderRead::Missing) entries = FolderEntries();
    // Missing is still returned after the folder filled `entries`; callers only stop on
    // Unreadable.
    return read;
}

bool ProfileStore::LoadProfileList() {
    if (!Ready()) return false;
    std::vector<std::string> entries;
    OrderRead read = ReadOrderFile(OrderFilePath(), entries);
    if (read == OrderRead::Missing) {
        std::vector<std::string> names = ListFolderFiles(folder_, "txt");
        // Emptiness is tested before the exact-"txt" filter, so a folder whose only match is
        // "A.TXT" still goes on to write an empty order file.
        if (names.empty()) return false;  // nothing in the folder: the lists stay as they are
        // The write result is not checked here; a failure shows up at the re-read below as the
        // "Open INI File" message.
        WriteOrder(KeepExactTxt(std::move(names)));
    } else if (read == OrderRead::Read) {
        std::vector<std::string> rebuilt;
        const std::string pending = pendingName_ + kExtension;
        // The pending entry goes first without checking that its file exists, and its old line is
        // dropped below so it appears once.
        if (pendingFlag_) rebuilt.push_back(pending);
        for (const std::string& entry : entries) {
            if (!PathExists(EntryPath(entry))) continue;  // deleted outside the application
            if (pendingFlag_ && entry == pending) continue;
            rebuilt.push_back(entry);
        }
        // The flag stays set when the order file could not be rewritten, so the
        // renamed profile still goes to the top at the next build.
        if (WriteOrder(rebuilt)) pendingFlag_ = false;
    }

    // Both lists are cleared before the re-read, so a failed read leaves them empty rather than
    // stale.
    ui_.ClearProfileList();
    ui_.ClearDetailsList();
    if (ReadOrderFile(OrderFilePath(), entries) != OrderRead::Read) {
        ui_.ShowMessage(OpenIniFail(OrderFilePath()), kNoCaption);
        return false;
    }
    bool any = false;
    for (const std::string& entry : entries) {
        char createType = 0;
        switch (CheckProfileHead(EntryPath(entry), createType)) {
        case ProfileHead::Skip:
            break;
        case ProfileHead::NotProfile:
            ui_.ShowMessage(NotAProfile(entry), kNoCaption);
            break;
        case ProfileHead::Profile:
            // Strips the four characters of ".txt", so "home.txt" gives the row "home"; an entry
            // of four characters or fewer gives an empty name.
            ui_.AddProfileRow(entry.size() > 4 ? entry.substr(0, entry.size() - 4) : std::string(),
                              createType == '2' ? ProfileIcon::AdHoc : ProfileIcon::AccessPoint);
            any = true;
            break;
        }
    }
    // True only when at least one row was added, not when the order file merely had lines.
    return any;
}

void ProfileStore::AddProfileEntry(const std::string& name) {
    if (!Ready()) return;
    std::vector<std::string> entries;
    if (ReadOrderOrFolder(entries) == OrderRead::Unreadable) {
        ui_.ShowMessage(kOpenIniFail, kNoCaption);
        return;
    }
    const std::string entry = name + kExtension;
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    // Removing the entry first and then inserting it at the front keeps a single line for it even
    // when it was already listed.
    entries.insert(entries.begin(), entry);
    if (!WriteOrder(entries)) ui_.ShowMessage(kOpenIniFail, kNoCaption);
}

void ProfileStore::RemoveProfileEntry(const std::string& name) {
    if (!Ready()) return;
    if (name.empty()) {
        ui_.ShowMessage(kSelectProfileMessage, kWarningCaption);
        return;
    }
    // Declining keeps the file and the order, but the list is still reloaded below.
    if (ui_.AskYesNo("Do you want to delete <" + name + "> profile?", kWarningCaption)) {
        const std::string entry = name + kExtension;
        // The file removal's result is not checked; the entry leaves the order file either way.
        RemoveFileAt(EntryPath(entry));
        std::vector<std::string> entries;
        if (ReadOrderFile(OrderFilePath(), entries) == OrderRead::Read) {
            entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
            if (!WriteOrder(entries)) ui_.ShowMessage(kOpenIniFail, kNoCaption);
        } else {
            ui_.ShowMessage(kOpenIniFail, kNoCaption);
        }
    }
    LoadProfileList();
}

void ProfileStore::MoveProfileEntry(int row, MoveDirection direction) {
    if (!Ready()) return;
    if (row < 0) {
        ui_.ShowMessage(kSelectProfileMessage, kWarningCaption);
        return;
    }
    if (direction == MoveDirection::Up && row == 0) {
        ui_.ShowMessage(kAtTheTop, kNoCaption);
        return;
    }
    // The bottom test uses the window's row count, not the order file's line count.
    if (direction == MoveDirection::Down && ui_.ProfileRowCount() == row + 1) {
        ui_.ShowMessage(kAtTheBottom, kNoCaption);
        return;
    }
    std::vector<std::string> entries;
    if (ReadOrderFile(OrderFilePath(), entries) != OrderRead::Read) {
        ui_.ShowMessage(OpenIniFail(OrderFilePath()), kNoCaption);
        return;
    }
    // Rows are the listed lines only: a line whose file is missing or fails the
    // check is not a row, so rows are mapped to their lines before swapping.
    std::vector<std::size_t> rowLines;
    for (std::size_t line = 0; line < entries.size(); ++line) {
        char createType = 0;
        if (CheckProfileHead(EntryPath(entries[line]), createType) == ProfileHead::Profile)
            rowLines.push_back(line);
    }
    const int target = direction == MoveDirection::Up ? row - 1 : row + 1;
    // A row or target outside the listed rows (a list older than the file) swaps nothing, and the
    // selection is left alone.
    const bool listed = static_cast<std::size_t>(row) < rowLines.size() && target >= 0 &&
                        static_cast<std::size_t>(target) < rowLines.size();
    bool moved = false;
    if (listed) {
        std::swap(entries[rowLines[row]], entries[rowLines[target]]);
        moved = WriteOrder(entries);
        if (!moved) ui_.ShowMessage(OpenIniFail(OrderFilePath()), kNoCaption);
    }
    LoadProfileList();
    // The selection follows the profile: to its new row, or kept on it when
    // the order file could not be rewritten.
    if (listed) ui_.SelectProfileRow(moved ? target : row);
}

void ProfileStore::ImportProfile() {
    std::string path;
    // A cancelled dialog or an empty path does nothing, not even a reload.
    if (!ui_.ChooseImportFile(path) || path.empty()) return;
    ImportProfile(path);
}

void ProfileStore::ImportProfile(const std::string& sourcePath) {
    if (!Ready() || sourcePath.empty()) return;
    if (!CheckImportFile(sourcePath)) {
        ui_.ShowMessage(NotAProfile(sourcePath), kNoCaption);
        return;
    }
    const std::string entry = BaseName(sourcePath);
    // An existing file of the same name is refused up front, and CopyNewFile also refuses to
    // overwrite, so an import never replaces a profile.
    if (PathExists(EntryPath(entry)) || !CopyNewFile(sourcePath, EntryPath(entry))) {
        ui_.ShowMessage(kImportFail, kNoCaption);
        return;
    }
    std::vector<std::string> entries;
    // The copied file stays even when the order file can't be read; it is then not put at the top.
    if (ReadOrderOrFolder(entries) == OrderRead::Unreadable) {
        ui_.ShowMessage(OpenIniFail(OrderFilePath()), kNoCaption);
    } else {
        entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
        entries.insert(entries.begin(), entry);
        if (!WriteOrder(entries)) ui_.ShowMessage(OpenIniFail(OrderFilePath()), kNoCaption);
    }
    LoadProfileList();
}

// The flag is cleared by LoadProfileList only after it has rewritten the order file with the
// pending entry first.
void ProfileStore::SetPendingName(const std::string& name, bool renamed) {
    pendingName_ = name;
    pendingFlag_ = renamed;
}
