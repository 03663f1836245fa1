// Visual styles off for single controls. With the common-controls 6
// manifest, group frames, radio buttons and check boxes draw their captions
// in the theme's colour and ignore the colour their dialog gives them on
// WM_CTLCOLORSTATIC; in the classic look they take it. The theme library is
// loaded at run time: where it is missing (no themes) nothing happens.
#pragma once

#include <windows.h>

#include <initializer_list>

// Draws `control` in the classic look; false when no theme library is there
// or the control is null.
bool UseClassicLook(HWND control);

// The same for the controls `ids` of `dialog` (ids that don't exist are
// passed over).
void UseClassicLook(HWND dialog, std::initializer_list<int> ids);
