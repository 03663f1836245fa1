#pragma once
// The profile store: one file per profile (name + ".txt") in the profile folder
// and the order file "sort.ini" that lists them top first. Nothing is kept in
// memory between operations except the folder path and the pending name; every
// operation works on the files and then rebuilds the visible list from them.
#include <functional>
#include <string>
#include <vector>

enum class OrderRead;

// Longest profile name and the message shown when a typed name breaks the rule.
constexpr std::size_t kProfileNameMaxLength = 15;
extern const char* const kProfileNameRuleMessage;
// At most 15 characters, each printable ASCII (0x20 to 0x7E).
bool ProfileNameAllowed(const std::string& name);

// Shown with the caption kWarningCaption when an operation needs a selected
// profile and none is selected.
extern const char* const kSelectProfileMessage;
extern const char* const kWarningCaption;

// The open-file dialog of import: its filter ("|" separates the parts) and
// default extension.
extern const char* const kImportFileFilter;
extern const char* const kImportDefaultExtension;

enum class ProfileIcon { AccessPoint, AdHoc };
enum class MoveDirection { Up, Down };

// What the store needs from the window that shows it. The application answers
// with message boxes, list views and the open-file dialog; tests script it.
class ProfileStoreUi {
public:
    virtual ~ProfileStoreUi() = default;
    // A message box with an OK button. An empty caption means a box without caption.
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    // A Yes/No message box; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
    virtual void ClearProfileList() = 0;
    virtual void ClearDetailsList() = 0;
    virtual void AddProfileRow(const std::string& name, ProfileIcon icon) = 0;
    virtual int ProfileRowCount() = 0;
    // Selects the row and gives it the focus.
    virtual void SelectProfileRow(int row) = 0;
    // Lets the user choose one existing file (filter kImportFileFilter, default
    // extension kImportDefaultExtension, read-only box hidden). False or an
    // empty path: cancelled.
    virtual bool ChooseImportFile(std::string& path) = 0;
};

// Finds the user's application-data folder; false when it can't be obtained.
using AppDataLocator = std::function<bool(std::string& folder)>;

class ProfileStore {
public:
    // By default the platform's application-data folder is used (see ProfileFiles.h).
    explicit ProfileStore(ProfileStoreUi& ui);
    ProfileStore(ProfileStoreUi& ui, AppDataLocator locate);

    // Builds <application data>\Pelu\ZEL\Profile and creates the missing levels.
    // False when the application-data folder can't be obtained; the store then
    // reports "Open INI File %s fail!" once and every operation changes nothing.
    bool EnsureProfileFolder();
    const std::string& Folder() const { return folder_; }
    // <folder>\<name>.txt
    std::string ProfilePath(const std::string& name) const;
    std::string OrderFilePath() const;

    // Rebuilds the order file and the profile list; true when a profile was listed.
    bool LoadProfileList();
    // Puts name.txt at the top of the order file (a newly written profile).
    void AddProfileEntry(const std::string& name);
    // Asks, then deletes name.txt and its entry; rebuilds the list either way.
    // An empty name means nothing is selected.
    void RemoveProfileEntry(const std::string& name);
    // Moves the profile of `row` one line up or down. A negative row means
    // nothing is selected.
    void MoveProfileEntry(int row, MoveDirection direction);
    // Lets the user choose a file, then imports it.
    void ImportProfile();
    // Imports the file at `sourcePath` (check, copy, put at the top, rebuild).
    void ImportProfile(const std::string& sourcePath);
    // The name a profile was saved under; `renamed` when it differs from the
    // name it was opened with. A renamed profile goes to the top at the next build.
    void SetPendingName(const std::string& name, bool renamed);
    const std::string& PendingName() const { return pendingName_; }
    bool PendingFlag() const { return pendingFlag_; }

private:
    bool Ready();
    std::string ScratchFilePath() const;
    std::string EntryPath(const std::string& entry) const;
    bool WriteOrder(const std::vector<std::string>& entries);
    // The profile files of the folder, in the platform's listing order.
    std::vector<std::string> FolderEntries() const;
    OrderRead ReadOrderOrFolder(std::vector<std::string>& entries) const;

    ProfileStoreUi& ui_;
    AppDataLocator locate_;
    std::string folder_;
    bool located_ = false;
    bool unavailableReported_ = false;
    std::string pendingName_;
    bool pendingFlag_ = false;
};
