#pragma once
// What the user is shown by the transmitter operations, byte for byte.

namespace txtext {
constexpr const char* kErrorCaption = "Error!!";
constexpr const char* kReportCaption = "ZEL Transmitter inside setting";

constexpr const char* kNoLink = "Can not find any ZEL link!";
constexpr const char* kPortInvalid = "Com port is invalid!";
constexpr const char* kVersionError = "Get ZEL Version Error!";
constexpr const char* kNoData = "No data!";
constexpr const char* kNoResponse = "No response!";
constexpr const char* kExportDone = "Export to ZEL904 ok!";
constexpr const char* kReadBackFailed = "Load profile fail!!\n or \nTry to press test button again! ";
constexpr const char* kCheckLink = "Please check ZEL link!";
constexpr const char* kCheckLinkOrFirewall =
    "Please check ZEL link! \n or \nTry to disable your firewall setting!";
// An unexpected reply code in the length framing that carries no text of its own.
constexpr const char* kUnexpectedReply = "Unexpected reply from ZEL904!";
}  // namespace txtext
