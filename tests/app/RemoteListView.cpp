/*
 * Reads another process's list view through one 4096-byte block allocated there for the object's
 * lifetime. Send writes a request record at the block's start, passes the block's address with the
 * message, and reads the changed record back from the same place. Item texts are written from
 * kTextOffset on, so they never overlap the record. The process handle is only borrowed: it must
 * stay open while the object lives.
 */
#include "RemoteListView.h"

#include <commctrl.h>

namespace {

const size_t kBlock = 4096;
const size_t kTextOffset = 1024;  // the item record first, its text behind it
// This gives 4096 - 1024 = 3072 characters of text, terminator included.
const size_t kTextSize = kBlock - kTextOffset;

}  // namespace

RemoteListView::RemoteListView(HANDLE process, HWND list) : process_(process), list_(list) {
    // `memory_` stays null when either handle is null or the allocation fails, and Usable() then
    // reports false.
    if (process_ && list_)
        memory_ = static_cast<char*>(
            VirtualAllocEx(process_, nullptr, kBlock, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
}

RemoteListView::~RemoteListView() {
    // The process handle is not closed here; its owner closes it.
    if (memory_) VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
}

bool RemoteListView::Send(UINT message, WPARAM wParam, const void* in, size_t inSize, void* out, size_t outSize,
                          LRESULT* result) const {
    if (!Usable()) return false;
    // The input and output share the block's start, so `out` receives the record as the list left
    // it.
    if (in && !WriteProcessMemory(process_, memory_, in, inSize, nullptr)) return false;
    DWORD_PTR answer = 0;
    // SMTO_ABORTIFHUNG with 5 seconds means a hung list fails the call instead of holding the
    // test.
    if (!SendMessageTimeoutA(list_, message, wParam, reinterpret_cast<LPARAM>(memory_), SMTO_ABORTIFHUNG, 5000,
                             &answer))
        return false;
    if (result) *result = static_cast<LRESULT>(answer);
    return !out || ReadProcessMemory(process_, memory_, out, outSize, nullptr);
}

int RemoteListView::RowCount() const {
    DWORD_PTR count = 0;
    // No answer gives -1, so the row loop in Rows does not run.
    if (!list_ || !SendMessageTimeoutA(list_, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count)) return -1;
    return static_cast<int>(count);
}

std::vector<RemoteRow> RemoteListView::Rows(int columns) const {
    std::vector<RemoteRow> rows;
    const int count = RowCount();
    for (int row = 0; row < count; ++row) {
        RemoteRow read;
        for (int column = 0; column < columns; ++column) {
            LVITEMA item = {};
            // The image and selection state belong to the item, so they are asked for with column
            // 0 only; subitems give their text.
            item.mask = LVIF_TEXT | (column == 0 ? LVIF_IMAGE | LVIF_STATE : 0);
            item.iItem = row;
            item.iSubItem = column;
            item.stateMask = LVIS_SELECTED;
            item.pszText = memory_ + kTextOffset;
            item.cchTextMax = static_cast<int>(kTextSize);
            LVITEMA back = {};
            char text[kTextSize] = {};
            // Only sizeof text - 1 characters are read, so the last one stays the terminator. On
            // any failure, the rows read so far are returned and the partial row is dropped.
            if (!Send(LVM_GETITEMA, 0, &item, sizeof item, &back, sizeof back, nullptr) ||
                !ReadProcessMemory(process_, memory_ + kTextOffset, text, sizeof text - 1, nullptr))
                return rows;
            read.cells.push_back(text);
            if (column == 0) {
                read.image = back.iImage;
                read.selected = (back.state & LVIS_SELECTED) != 0;
            }
        }
        rows.push_back(read);
    }
    return rows;
}

std::vector<std::string> RemoteListView::Column(int column) const {
    std::vector<std::string> texts;
    // Reading columns 0 to `column` guarantees that every row has a `cells[column]`.
    for (const RemoteRow& row : Rows(column + 1)) texts.push_back(row.cells[column]);
    return texts;
}

bool RemoteListView::RowRect(int row, RECT* rect) const {
    RECT in = {};
    // LVM_GETITEMRECT takes the wanted portion in the rectangle's `left` and overwrites the
    // rectangle with the bounds; `ok` is the message's result.
    in.left = LVIR_BOUNDS;
    LRESULT ok = 0;
    return Send(LVM_GETITEMRECT, row, &in, sizeof in, rect, sizeof *rect, &ok) && ok;
}

void PostClick(HWND window, int x, int y) {
    // MAKELPARAM puts x in the low word and y in the high word, in client coordinates. Posting
    // does not wait for ZEL.exe to handle the click.
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
}
