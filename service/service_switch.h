#pragma once
// The service host's command line: only the first argument counts, compared
// without regard to case; anything it does not know does nothing.

enum class ServiceSwitch { RunAsService, Install, Remove, Start, Stop, Nothing };

ServiceSwitch ParseServiceSwitch(int argc, const char* const* argv);
