// Any text as the transmitter's link-test result: it decodes to one of the
// known reasons, and the summary built from it names the status.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "LinkTestResult.h"

namespace {

const int kReasons[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 100, 101};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int code = DecodeTestResult(text);
    bool known = false;
    for (int reason : kReasons) known = known || reason == code;
    if (!known || ReasonText(code).empty()) abort();
    // Without the transfer tag's line the transmitter never got as far as sending.
    if (text.find("101") == std::string::npos && code != 1 && code != 2) abort();

    Profile profile;
    profile.createType = size % 2 ? "3" : "4";
    profile.ftpServer = size % 3 ? "0" : "1";
    const std::string report = LinkTestReport(profile, code, size % 5 == 0, text);
    if (report.find(code == 0 ? "Status: Success!" : "Status: Fail!") == std::string::npos) abort();
    return 0;
}
