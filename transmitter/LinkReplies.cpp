/*
 * Turns a reply buffer into what the callers act on. Every reader checks the ESC "@" code header
 * through IsReply and takes its text with ReplyText from the payload offset, which is five bytes
 * in the length framing and three in the plain one.
 */
#include "LinkReplies.h"

#include "FirmwareVersion.h"
#include "LinkFrames.h"
#include "TransmitterTexts.h"

namespace {

// The payload's first byte; a reply that ends before it carries none.
int FirstPayloadByte(const unsigned char* reply, std::size_t length, std::size_t offset) {
    return offset < length ? reply[offset] : 0;
}

// ESC, "@" and the code; the plain framing has no length field.
constexpr std::size_t kPlainHeaderSize = 3;

}  // namespace

VersionReply ReadVersionReply(const unsigned char* reply, std::size_t length) {
    VersionReply version;
    version.isVersion = IsReply(reply, length, '3');
    version.text = version.isVersion
                       ? VersionDisplayForm(ReplyText(reply, length, linkframe::kHeaderSize))
                       : ReplyText(reply, length, 0);
    return version;
}

bool ReadBackPayload(const unsigned char* reply, std::size_t length, bool lengthFraming, std::string& payload) {
    if (!IsReply(reply, length, '2')) return false;
    payload = ReplyText(reply, length, lengthFraming ? linkframe::kHeaderSize : kPlainHeaderSize);
    return true;
}

TestReply ReadTestReply(const unsigned char* reply, std::size_t length, bool lengthFraming) {
    TestReply out;
    const std::size_t payload = lengthFraming ? linkframe::kHeaderSize : kPlainHeaderSize;
    // The length framing only needs "@" as the second byte to pass this check; the plain framing
    // also needs ESC first. An empty reply fails both and gets the link or firewall text.
    const bool framedAt = length >= 2 && reply[1] == linkframe::kAt;
    const bool plainAt = framedAt && reply[0] == linkframe::kEsc;
    if (lengthFraming && framedAt && length >= 3 && reply[2] == 'T') {
        out.kind = TestReply::Kind::Tick;
    } else if (!(lengthFraming ? framedAt : plainAt)) {
        out.text = txtext::kCheckLinkOrFirewall;
    } else if (IsReply(reply, length, '6')) {
        out.kind = TestReply::Kind::Progress;
        // Example: a length-framed ESC "@" "6", two length bytes, then 0x32 gives progress 50.
        out.progress = FirstPayloadByte(reply, length, payload);
    } else if (IsReply(reply, length, '5')) {
        out.kind = TestReply::Kind::Result;
        out.text = ReplyText(reply, length, payload);
    } else if (lengthFraming) {
        // Any other code: its text, or a text of our own when it has none.
        out.text = ReplyText(reply, length, payload);
        if (out.text.empty()) out.text = txtext::kUnexpectedReply;
    } else {
        // The plain framing shows the reply from its fifth byte on.
        out.text = ReplyText(reply, length, 4);
    }
    return out;
}
