#include "SingleInstance.h"

#include <windows.h>

// One counter in a writable data section that the loader shares among all
// processes started from the same image.
__attribute__((section("Shared"), shared)) volatile LONG g_runningCopies = 0;

bool ClaimFirstCopy() { return InterlockedIncrement(&g_runningCopies) <= 1; }
