// Any bytes as a reply from the transmitter, framed or from one plain read:
// the version reply, the read-back and the link test's replies are read
// without going past the reply, and only the codes that mean it lead to a
// version, a read-back profile, progress or a result.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "FirmwareVersion.h"
#include "LinkReplies.h"
#include "ReadBackText.h"

namespace {

bool HasCode(const unsigned char* reply, size_t length, char code) {
    return length >= 3 && reply[0] == 0x1B && reply[1] == '@' && reply[2] == static_cast<unsigned char>(code);
}

void CheckText(const std::string& text) {
    if (text.find('\0') != std::string::npos) abort();
}

void ReadAs(const unsigned char* reply, size_t length, bool lengthFraming) {
    const VersionReply version = ReadVersionReply(reply, length);
    if (version.isVersion != HasCode(reply, length, '3')) abort();
    CheckText(version.text);
    UsesLengthFraming(version.text);

    std::string payload;
    if (ReadBackPayload(reply, length, lengthFraming, payload) != HasCode(reply, length, '2')) abort();
    CheckText(payload);
    Profile profile;
    FillFromReadBack(profile, payload);

    const TestReply test = ReadTestReply(reply, length, lengthFraming);
    CheckText(test.text);
    switch (test.kind) {
    case TestReply::Kind::Tick:
        if (!lengthFraming || length < 3 || reply[2] != 'T') abort();
        break;
    case TestReply::Kind::Progress:
        if (!HasCode(reply, length, '6') || test.progress < 0 || test.progress > 255) abort();
        break;
    case TestReply::Kind::Result:
        if (!HasCode(reply, length, '5')) abort();
        break;
    case TestReply::Kind::Failure:
        if (HasCode(reply, length, '6') || HasCode(reply, length, '5')) abort();
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the reply's size: any read past it is an overrun.
    std::unique_ptr<unsigned char[]> reply(new unsigned char[size]);
    std::memcpy(reply.get(), data, size);
    ReadAs(reply.get(), size, true);
    ReadAs(reply.get(), size, false);
    return 0;
}
