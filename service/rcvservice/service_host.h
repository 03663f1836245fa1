#pragma once
// Running as the service "ZEL904Svc": hands the process to the service
// manager, runs the recorded program as the service's child and stops the
// service when the child ends. Returns the process's exit code (always 0).
int RunAsService();
