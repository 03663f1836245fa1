/*
 * Formats a failed call and its error code into bounded text.
 */
#include "failure_text.h"

#include <cstdio>

std::string FailureText(const char* call, int errorCode) {
  char text[256];
  std::snprintf(text, sizeof text, "%s failed with %d", call, errorCode);
  return text;
}
