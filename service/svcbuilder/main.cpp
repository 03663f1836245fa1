// SvcBuilder: installs, removes, starts or stops any service named on its
// command line. It reports nothing: the operation's result is dropped.
#include "builder_args.h"
#include "service_ops.h"

int main(int argc, char** argv) {
  const BuilderArgs args = ParseBuilderArgs(argc, argv);
  switch (args.Operation()) {
    case BuilderOperation::Install:
      InstallServiceOp(args.programPath.c_str(), args.serviceName.c_str(), args.displayName.c_str());
      break;
    case BuilderOperation::Start:
      StartServiceOp(args.serviceName.c_str());
      break;
    case BuilderOperation::Stop:
      StopServiceOp(args.serviceName.c_str());
      break;
    case BuilderOperation::Remove:
      RemoveServiceOp(args.serviceName.c_str());
      break;
    case BuilderOperation::None:
      break;
  }
  return 0;
}
