#pragma once
// The service installer's command line. A parameter is marked when it begins
// with "-" or "/"; the first character after the marker of every marked
// parameter is tested for an operation letter (values included), and values
// are taken by their position among the marked parameters.
#include <string>

enum class BuilderOperation { None, Install, Start, Stop, Remove };

struct BuilderArgs {
  bool install = false;
  bool remove = false;
  bool start = false;
  bool stop = false;
  std::string programPath;
  std::string serviceName;
  std::string displayName;

  // The one operation carried out: install, start, stop, remove in that order.
  BuilderOperation Operation() const;
};

BuilderArgs ParseBuilderArgs(int argc, const char* const* argv);
