#pragma once
// The four service operations shared by the service host's switches and the
// service installer. Each returns 0 or the Windows error code of the step
// that failed, and closes every handle it opened.
#include <windows.h>

DWORD InstallServiceOp(const char* programPath, const char* serviceName, const char* displayName);
DWORD RemoveServiceOp(const char* serviceName);
// Starts the service unless it runs; sets its start type to automatic in every case.
DWORD StartServiceOp(const char* serviceName);
// Sends the stop control only when the service runs, then gives it 4000 ms.
// stopSent, when given, tells whether the service manager took the control.
DWORD StopServiceOp(const char* serviceName, bool* stopSent = nullptr);
