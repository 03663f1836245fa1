// Stands in for the notify listener under the service host: it runs until its
// primary thread gets WM_QUIT, and then leaves a ".quit" file beside itself
// so that a test can tell a polite end from a terminated one.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  MSG msg;
  // Makes the thread's message queue, so that a quit message posted at once is kept.
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
  }
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  if (n > 0 && n < sizeof path) {
    std::string marker = std::string(path, n) + ".quit";
    HANDLE f = CreateFileA(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
  }
  return 0;
}
