// Private messages that move the main window between its pages. Posted,
// never sent: the page being left posts its own close message first and
// the show message of the next page second. wParam carries the sender,
// lParam is 0.
#pragma once

enum NavigationMessage : unsigned {
    kShowStep1 = 100,
    kShowStep2 = 101,
    kShowStep3 = 102,
    kShowStep4 = 103,
    kShowStep5 = 104,
    kShowExisting = 105,
    kCloseStep1 = 300,
    kCloseStep2 = 301,
    kCloseStep3 = 302,
    kCloseStep4 = 303,
    kCloseStep5 = 304,
    kCloseExisting = 305,
};

// The main window's six page slots: steps 1 to 5, then the existing
// profiles. Slot n is shown by message 100 + n and closed by 300 + n.
enum PageSlot : int {
    kSlotStep1 = 0,
    kSlotStep2,
    kSlotStep3,
    kSlotStep4,
    kSlotStep5,
    kSlotExisting,
    kPageSlotCount
};

inline unsigned ShowMessageOf(int slot) { return kShowStep1 + static_cast<unsigned>(slot); }
inline unsigned CloseMessageOf(int slot) { return kCloseStep1 + static_cast<unsigned>(slot); }
