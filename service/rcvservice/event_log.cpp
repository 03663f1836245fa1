/*
 * Formats the failed step, then reports it as one error event with two insertion strings: the
 * service name first, then the text. The event source is opened and closed on every call.
 */
#include "event_log.h"

#include <string>

#include "failure_text.h"
#include "messages.h"
#include "service_names.h"

static_assert(MSG_SERVICE_STEP_FAILED == 0xC0020001, "event identifier of a failed step");

void LogFailedStep(const char* call, DWORD errorCode) {
  const std::string text = FailureText(call, static_cast<int>(errorCode));
  HANDLE source = RegisterEventSourceA(nullptr, kServiceName);
  if (!source) return;
  const char* strings[2] = {kServiceName, text.c_str()};
  ReportEventA(source, EVENTLOG_ERROR_TYPE, 0, MSG_SERVICE_STEP_FAILED, nullptr, 2, 0, strings,
               nullptr);
  DeregisterEventSource(source);
}
