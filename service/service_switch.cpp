#include "service_switch.h"

namespace {

// ASCII only: the switches are ASCII, and the user's code page must not turn
// some other byte into a switch letter.
bool EqualsIgnoringCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
    if (x == '\0') return true;
  }
}

}  // namespace

ServiceSwitch ParseServiceSwitch(int argc, const char* const* argv) {
  if (argc < 2 || argv[1] == nullptr) return ServiceSwitch::RunAsService;
  const char* first = argv[1];
  if (EqualsIgnoringCase(first, "-i")) return ServiceSwitch::Install;
  if (EqualsIgnoringCase(first, "-u")) return ServiceSwitch::Remove;
  if (EqualsIgnoringCase(first, "-s")) return ServiceSwitch::Start;
  if (EqualsIgnoringCase(first, "-k")) return ServiceSwitch::Stop;
  return ServiceSwitch::Nothing;
}
