/*
 * Runs the PC side of the version query, profile export and read-back over the transmitter port.
 * Each operation opens its own port, sends one command frame and reads one reply. Framing and read
 * timeout come from TransmitterState::lengthFraming, which ExportProfile and RunLinkTest set from
 * the queried version. Export only finishes through ExportTimerTick, driven by the window's timer
 * while exportCompleting is set.
 */
#include <windows.h>

#include <cstdio>

#include "FirmwareVersion.h"
#include "LinkFrames.h"
#include "LinkReplies.h"
#include "ReadBackText.h"
#include "TransmitterOperations.h"
#include "TransmitterPort.h"
#include "TransmitterTexts.h"

namespace {

constexpr unsigned kVersionTimeoutMs = 300;
constexpr unsigned kFramedTimeoutMs = 300;
constexpr unsigned kPlainExportTimeoutMs = 3000;
constexpr unsigned kPlainReadBackTimeoutMs = 1000;
constexpr std::size_t kExportLimit = 253;
constexpr std::size_t kReplyBuffer = 256;
// Big enough for the longest profile a transmitter can hold (253 bytes)
// behind either header, so that a full profile can always be read back.
constexpr std::size_t kReadBackBuffer = linkframe::kHeaderSize + kExportLimit + 2;
constexpr unsigned kFramedTickMs = 2700;
constexpr unsigned kPlainTickMs = 2500;

// At most the first 253 bytes of the profile file; false when the file
// can't be opened or is empty.
bool ReadExportPayload(const std::string& path, std::string& payload) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char bytes[kExportLimit];
    // A file longer than 253 bytes is cut without notice; a read error and an empty file both
    // leave got at 0.
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    payload.assign(bytes, got);
    return got > 0;
}

void FailExport(TransmitterWindow& window, const char* message) {
    if (message) window.ShowMessage(message, "");
    window.LeaveProgressView();
}

}  // namespace

int QueryVersion(TransmitterWindow& window) {
    PortHandle port;
    // early is 0 when no transmitter is found or its port can't be opened (both already reported).
    // It is 1 when the port settings failed, in which case no query is sent.
    if (const int early = OpenForExchange(window, kVersionTimeoutMs, port); early != kPortReady) return early;

    // The version reply always comes in the length framing. A transmitter
    // that does not answer is taken for one with old firmware.
    unsigned char reply[kReplyBuffer] = {};
    std::size_t length = 0;
    // A failed send or read returns 1 and leaves the stored version untouched.
    if (!SendCommand(port, '3') || !ReadLengthFrame(port, reply, sizeof reply, length)) return 1;

    const VersionReply version = ReadVersionReply(reply, length);
    if (!version.isVersion) {
        window.ShowMessage(version.text, txtext::kErrorCaption);
        return 0;
    }
    window.Transmitter().version = version.text;
    return 1;
}

void ExportProfile(TransmitterWindow& window, const std::string& profilePath) {
    const int portNumber = FindTransmitterPort();
    if (portNumber == 0) {
        window.ShowMessage(txtext::kNoLink, "");
        return;
    }
    window.EnterExportView();
    TransmitterState& state = window.Transmitter();
    // Reset before the query so a failed query leaves the plain framing in the state. After a
    // silent transmitter, the framing follows whatever version was stored earlier.
    state.lengthFraming = false;
    if (QueryVersion(window) == 0) return FailExport(window, txtext::kVersionError);
    state.lengthFraming = UsesLengthFraming(state.version);

    window.ShowPortNumber(std::to_string(portNumber));
    PortHandle port;
    const unsigned timeout = state.lengthFraming ? kFramedTimeoutMs : kPlainExportTimeoutMs;
    // Unlike OpenForExchange, export opens without the first purge and without the one-second
    // wait; a settings failure leaves the view with no message.
    switch (OpenTransmitterPort(portNumber, timeout, false, port)) {
    case PortOpenResult::CannotOpen: return FailExport(window, txtext::kPortInvalid);
    case PortOpenResult::SettingsFailed: return FailExport(window, nullptr);
    case PortOpenResult::Opened: break;
    }

    std::string payload;
    if (!ReadExportPayload(profilePath, payload)) return FailExport(window, txtext::kNoData);
    if (!SendCommand(port, '1', payload)) return FailExport(window, txtext::kNoResponse);
    Sleep(3);

    unsigned char reply[kReplyBuffer] = {};
    std::size_t length = 0;
    if (state.lengthFraming) {
        if (!ReadLengthFrame(port, reply, sizeof reply, length)) length = 0;
    } else {
        // One byte less than the buffer, so its zero-filled last byte stays zero.
        length = ReadPlain(port, reply, sizeof reply - 1);
    }
    if (!IsReply(reply, length, '1')) return FailExport(window, txtext::kNoResponse);
    port.Close();

    state.exportProgress = 10;
    state.exportCompleting = true;
    window.SetProgress(state.exportProgress);
    // Ticks raise the progress from 10 by 10 up to 100, and the tenth tick ends the phase: about
    // 27 s at 2700 ms, 25 s at 2500 ms.
    window.StartExportTimer(state.lengthFraming ? kFramedTickMs : kPlainTickMs);
}

void ExportTimerTick(TransmitterWindow& window) {
    TransmitterState& state = window.Transmitter();
    // Ticks that arrive outside the completion phase are ignored.
    if (!state.exportCompleting) return;
    if (state.exportProgress < 100) {
        state.exportProgress += 10;
        window.SetProgress(state.exportProgress);
        return;
    }
    state.exportCompleting = false;
    window.StopExportTimer();
    window.LeaveProgressView();
    window.ShowMessage(txtext::kExportDone, "");
}

int ReadBackProfile(TransmitterWindow& window) {
    const bool framed = window.Transmitter().lengthFraming;
    PortHandle port;
    const unsigned timeout = framed ? kFramedTimeoutMs : kPlainReadBackTimeoutMs;
    if (const int early = OpenForExchange(window, timeout, port); early != kPortReady) return early;

    unsigned char reply[kReadBackBuffer] = {};
    // A failed send returns 1 without reading, leaving the current profile unchanged.
    if (!SendCommand(port, '2')) return 1;

    std::size_t length = 0;
    if (framed) {
        if (!ReadLengthFrame(port, reply, sizeof reply, length)) length = 0;
    } else {
        length = ReadPlain(port, reply, sizeof reply - 1);
    }
    std::string payload;
    if (!ReadBackPayload(reply, length, framed, payload)) {
        window.ShowMessage(txtext::kReadBackFailed, txtext::kErrorCaption);
        return 0;
    }
    FillFromReadBack(window.CurrentProfile(), payload);
    return 1;
}
