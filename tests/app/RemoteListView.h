// Reading a list view of another process (ZEL.exe's profile and details
// lists): its texts live in that process, so each request goes through a
// block of memory allocated there.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct RemoteRow {
    std::vector<std::string> cells;  // one text per column
    int image = -1;
    bool selected = false;
};

class RemoteListView {
public:
    RemoteListView(HANDLE process, HWND list);
    ~RemoteListView();
    RemoteListView(const RemoteListView&) = delete;
    RemoteListView& operator=(const RemoteListView&) = delete;

    bool Usable() const { return memory_ != nullptr && list_ != nullptr; }
    int RowCount() const;
    std::vector<RemoteRow> Rows(int columns) const;
    // The cell texts of column `column`, top row first.
    std::vector<std::string> Column(int column) const;
    // The row's bounds in the list's client coordinates.
    bool RowRect(int row, RECT* rect) const;

private:
    bool Send(UINT message, WPARAM wParam, const void* in, size_t inSize, void* out, size_t outSize,
              LRESULT* result) const;

    HANDLE process_;
    HWND list_;
    char* memory_ = nullptr;  // in the other process
};

// A left click at a point of `window`'s client area, posted as the mouse
// would deliver it.
void PostClick(HWND window, int x, int y);
