/*
 * Maps the installer's command line to one operation and its values. Each marked parameter loses
 * its marker, may set an operation flag from its first character, and is then stored by its
 * position among the marked parameters. Operation() picks the first set flag. For example, "-i
 * /C:\svc.exe /Svc /My Service" sets install and gives programPath "C:\svc.exe", serviceName "Svc"
 * and displayName "My Service".
 */
#include "builder_args.h"

BuilderOperation BuilderArgs::Operation() const {
  if (install) return BuilderOperation::Install;
  if (start) return BuilderOperation::Start;
  if (stop) return BuilderOperation::Stop;
  if (remove) return BuilderOperation::Remove;
  return BuilderOperation::None;
}

BuilderArgs ParseBuilderArgs(int argc, const char* const* argv) {
  BuilderArgs args;
  int marked = 0;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg == nullptr || (arg[0] != '-' && arg[0] != '/')) continue;
    const char* text = arg + 1;
    switch (text[0]) {
      case 'i': case 'I': args.install = true; break;
      case 'u': case 'U': args.remove = true; break;
      // Only lowercase 'r' and 's' count, so a value such as "/Svc" sets no flag.
      case 'r': args.start = true; break;
      case 's': args.stop = true; break;
      default: break;
    }
    // Positions count from the first marked parameter, so the switch must come first for its
    // values to fill these fields.
    if (args.install) {
      if (marked == 1) args.programPath = text;
      else if (marked == 2) args.serviceName = text;
      else if (marked == 3) args.displayName = text;
    }
    if ((args.remove || args.start || args.stop) && marked == 1) args.serviceName = text;
    ++marked;
  }
  return args;
}
