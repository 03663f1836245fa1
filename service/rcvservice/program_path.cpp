#include "program_path.h"

#include <windows.h>

#include "service_names.h"

void ReadProgramPath(char* path, std::size_t size) {
  if (size == 0) return;
  path[0] = '\0';
  HKEY key;
  // Read access is all the service needs of the key.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProgramKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  DWORD type = 0;
  // One byte is kept back so that a value stored without its terminator still ends.
  DWORD bytes = static_cast<DWORD>(size - 1);
  LONG rc = RegQueryValueExA(key, kProgramValue, nullptr, &type, reinterpret_cast<BYTE*>(path),
                             &bytes);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
    path[0] = '\0';
    return;
  }
  path[bytes] = '\0';
}
