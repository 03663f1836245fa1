#pragma once
// The text of the service host's event-log entry for a failed step:
// "<call> failed with <code>", cut to the 256-byte buffer it is written into.
#include <string>

std::string FailureText(const char* call, int errorCode);
