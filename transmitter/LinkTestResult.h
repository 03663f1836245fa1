#pragma once
// The transmitter's report at the end of a link test: the tagged result text
// it sends, the reason read from it and the summary shown to the user.
#include <string>

#include "Profile.h"

// Reason code for a result text: lines separated by line feeds, where the
// lines 101, 102, 103 and 104 are tags whose value is the next line.
// 0 means the file was sent; the other codes are listed with ReasonText.
int DecodeTestResult(const std::string& resultText);

// The text of a reason code, shown after "Reason: ".
std::string ReasonText(int code);

// The summary message: the transmitter's address (or DHCP), the server's
// address, the status with its reason and, for firmware that uses the
// length framing, the version. `profile` is the one read back from the
// transmitter before the test.
std::string LinkTestReport(const Profile& profile, int code, bool lengthFraming,
                           const std::string& displayVersion);
