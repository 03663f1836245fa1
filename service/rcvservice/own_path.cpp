/*
 * Builds the service command line from this module's path, quoting it when it holds a blank.
 */
#include "own_path.h"

#include <windows.h>

std::string OwnServiceCommandLine() {
  char path[512];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  if (n == 0 || n >= sizeof path) return std::string();
  std::string s(path, n);
  if (s.find(' ') != std::string::npos) s = '"' + s + '"';
  return s;
}
