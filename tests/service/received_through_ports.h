#pragma once
// One image through whatever receiving side listens on the kit's ports:
// the announcement to UDP 8001, then the file over TCP 8000.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

// Success when the server answered "ReadyImg", ended, and stored exactly
// `data` as `folder`\`name`; otherwise what went wrong.
testing::AssertionResult FileReceivedThroughPorts(const std::string& folder, const std::string& name,
                                                  const std::string& data, DWORD timeoutMs);
