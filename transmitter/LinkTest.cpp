#include <windows.h>

#include "FirmwareVersion.h"
#include "LinkFrames.h"
#include "LinkTestResult.h"
#include "TransmitterOperations.h"
#include "TransmitterPort.h"
#include "TransmitterTexts.h"

namespace {

constexpr unsigned kTestTimeoutMs = 5000;
constexpr std::size_t kFramedReplyBuffer = 515;
constexpr std::size_t kPlainReplyBuffer = 511;

enum class Step { Continue, Done };

// Ends the test with the summary of the transmitter's result text.
void Report(TransmitterWindow& window, PortHandle& port, const std::string& resultText) {
    port.Close();
    window.LeaveProgressView();
    const TransmitterState& state = window.Transmitter();
    window.ShowMessage(LinkTestReport(window.CurrentProfile(), DecodeTestResult(resultText), state.lengthFraming,
                                      state.version),
                       txtext::kReportCaption);
}

void Fail(TransmitterWindow& window, PortHandle& port, const std::string& text) {
    port.Close();
    window.LeaveProgressView();
    window.ShowMessage(text, txtext::kErrorCaption);
}

// One reply of the length framing; Done when the test has ended.
Step FramedReply(TransmitterWindow& window, PortHandle& port) {
    unsigned char reply[kFramedReplyBuffer] = {};
    std::size_t length = 0;
    if (!ReadLengthFrame(port, reply, sizeof reply, length)) {
        Fail(window, port, txtext::kCheckLink);
        return Step::Done;
    }
    if (reply[1] == linkframe::kAt && reply[2] == 'T') {
        window.TickBeep();
        return Step::Continue;
    }
    if (IsReply(reply, length, '6')) {
        window.SetProgress(reply[linkframe::kHeaderSize]);
        SendCommand(port, '6');
        return Step::Continue;
    }
    if (IsReply(reply, length, '5')) {
        Report(window, port, ReplyText(reply, length, linkframe::kHeaderSize));
        return Step::Done;
    }
    if (reply[1] != linkframe::kAt) {
        Fail(window, port, txtext::kCheckLinkOrFirewall);
        return Step::Done;
    }
    const std::string text = ReplyText(reply, length, linkframe::kHeaderSize);
    Fail(window, port, text.empty() ? txtext::kUnexpectedReply : text);
    return Step::Done;
}

// One reply of the plain framing: whatever a single read returns.
Step PlainReply(TransmitterWindow& window, PortHandle& port) {
    unsigned char reply[kPlainReplyBuffer] = {};
    const std::size_t length = ReadPlain(port, reply, sizeof reply);
    if (length < 2 || reply[0] != linkframe::kEsc || reply[1] != linkframe::kAt) {
        Fail(window, port, txtext::kCheckLinkOrFirewall);
        return Step::Done;
    }
    if (IsReply(reply, length, '6')) {
        window.SetProgress(reply[3]);
        SendCommand(port, '6');
        return Step::Continue;
    }
    if (IsReply(reply, length, '5')) {
        Report(window, port, ReplyText(reply, length, 3));
        return Step::Done;
    }
    Fail(window, port, ReplyText(reply, length, 4));
    return Step::Done;
}

}  // namespace

void RunLinkTest(TransmitterWindow& window) {
    window.EnterTestView();
    if (QueryVersion(window) == 0) return window.LeaveProgressView();
    TransmitterState& state = window.Transmitter();
    state.lengthFraming = UsesLengthFraming(state.version);
    if (ReadBackProfile(window) == 0) return window.LeaveProgressView();

    window.SetProgress(10);
    PortHandle port;
    if (OpenForExchange(window, kTestTimeoutMs, port) != kPortReady) return window.LeaveProgressView();

    if (!SendCommand(port, '5')) {
        port.Close();
        return window.LeaveProgressView();
    }
    // From here on every send acknowledges a progress reply. The test has no
    // time limit of its own: progress and ticks keep it waiting.
    while ((state.lengthFraming ? FramedReply(window, port) : PlainReply(window, port)) == Step::Continue) {
    }
}
