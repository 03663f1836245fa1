// The application object: checks the platform, makes sure that only one
// copy runs, then runs the main window modally; the program ends with it.
#pragma once

#include <windows.h>

class CZELApp {
public:
    // Always false: no message loop runs after the main window.
    BOOL InitInstance();
};
