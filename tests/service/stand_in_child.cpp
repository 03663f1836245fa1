// Stands in for the notify listener under the service host: it runs until its
// primary thread gets WM_QUIT. Beside itself it leaves a ".ready" file once
// a quit message can reach it, and a ".quit" file when one did, so that a
// test can tell a polite end from a terminated one. The ".quit" file holds
// the show state the starter asked for.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void LeaveMarker(const char* suffix, const std::string& text = std::string()) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  if (n == 0 || n >= sizeof path) return;
  const std::string marker = std::string(path, n) + suffix;
  HANDLE f = CreateFileA(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(f);
}

std::string HowStarted() {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  GetStartupInfoA(&si);
  char text[32];
  std::snprintf(text, sizeof text, "show=%s%u", (si.dwFlags & STARTF_USESHOWWINDOW) ? "" : "unset:",
                si.wShowWindow);
  return text;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  MSG msg;
  // A thread message posted before the queue exists is lost.
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
  LeaveMarker(".ready");
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
  }
  LeaveMarker(".quit", HowStarted());
  return 0;
}
