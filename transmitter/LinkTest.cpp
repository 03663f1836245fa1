#include <windows.h>

#include "FirmwareVersion.h"
#include "LinkReplies.h"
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

// One reply of the test; Done when the test has ended. A framed reply comes
// from the framed reader (a failed read ends the test), a plain one is
// whatever a single read returns.
Step NextReply(TransmitterWindow& window, PortHandle& port, bool lengthFraming) {
    unsigned char reply[kFramedReplyBuffer] = {};
    std::size_t length = 0;
    if (lengthFraming) {
        if (!ReadLengthFrame(port, reply, kFramedReplyBuffer, length)) {
            Fail(window, port, txtext::kCheckLink);
            return Step::Done;
        }
    } else {
        length = ReadPlain(port, reply, kPlainReplyBuffer);
    }
    const TestReply answer = ReadTestReply(reply, length, lengthFraming);
    switch (answer.kind) {
    case TestReply::Kind::Tick:
        window.TickBeep();
        return Step::Continue;
    case TestReply::Kind::Progress:
        window.SetProgress(answer.progress);
        SendCommand(port, '6');
        return Step::Continue;
    case TestReply::Kind::Result:
        Report(window, port, answer.text);
        return Step::Done;
    case TestReply::Kind::Failure:
        break;
    }
    Fail(window, port, answer.text);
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
    while (NextReply(window, port, state.lengthFraming) == Step::Continue) {
    }
}
