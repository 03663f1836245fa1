/*
 * Gives the link test's tick its default sound, a 300 Hz beep of 100 ms.
 */
#include "TransmitterWindow.h"

#include <windows.h>

void TransmitterWindow::TickBeep() { Beep(300, 100); }
