#pragma once
// Writes a failed step of the running service to the Application event log.
#include <windows.h>

// Logs "<call> failed with <errorCode>" under the service's own event source;
// nothing is logged when the source cannot be registered.
void LogFailedStep(const char* call, DWORD errorCode);
