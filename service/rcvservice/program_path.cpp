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
  DWORD bytes = static_cast<DWORD>(size);
  LONG rc = RegQueryValueExA(key, kProgramValue, nullptr, &type, reinterpret_cast<BYTE*>(path),
                             &bytes);
  RegCloseKey(key);
  // A path of size - 1 characters fills the buffer with its terminator; a
  // value stored without a terminator must leave room for one.
  const bool fits = bytes < size || (bytes == size && path[size - 1] == '\0');
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || !fits) {
    path[0] = '\0';
    return;
  }
  path[bytes < size ? bytes : size - 1] = '\0';
}
