// RcvService: the service "ZEL904Svc" that keeps the notify listener running,
// and, with a switch, the tool that installs, removes, starts or stops it.
#include <string>

#include "service_host.h"
#include "service_names.h"
#include "service_ops.h"
#include "service_switch.h"
#include "own_path.h"

int main(int argc, char** argv) {
  // The results of the operations are neither shown nor returned.
  switch (ParseServiceSwitch(argc, argv)) {
    case ServiceSwitch::RunAsService:
      return RunAsService();
    case ServiceSwitch::Install: {
      const std::string path = OwnServiceCommandLine();
      if (!path.empty()) InstallServiceOp(path.c_str(), kServiceName, kDisplayName);
      break;
    }
    case ServiceSwitch::Remove:
      RemoveServiceOp(kServiceName);
      break;
    case ServiceSwitch::Start:
      StartServiceOp(kServiceName);
      break;
    case ServiceSwitch::Stop:
      StopServiceOp(kServiceName);
      break;
    case ServiceSwitch::Nothing:
      break;
  }
  return 0;
}
