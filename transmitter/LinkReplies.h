#pragma once
// What the PC makes of the transmitter's replies: the version reply, the
// profile it reads back and the replies of the link test. The bytes are a
// reply as the port gave it: a whole frame of the length framing, or what
// one plain read returned. Nothing here touches a port or a window.
#include <cstddef>
#include <string>

// The answer to the version query (always length-framed).
struct VersionReply {
    bool isVersion = false;  // begins with ESC "@" "3"
    // The version's shown form, or, for any other reply, the reply as text
    // (what the error box shows).
    std::string text;
};
VersionReply ReadVersionReply(const unsigned char* reply, std::size_t length);

// The profile text of a read-back reply (payload after the five header bytes
// of the length framing, after the three of the plain framing). False when
// the reply is not a read-back reply.
bool ReadBackPayload(const unsigned char* reply, std::size_t length, bool lengthFraming, std::string& payload);

// One reply during the link test and what the PC does with it.
struct TestReply {
    enum class Kind {
        Tick,      // length framing only: beep, send nothing, read again
        Progress,  // show `progress`, acknowledge, read again
        Result,    // the test is over: `text` is the result text to decode
        Failure    // the test is over: `text` is shown in an error box
    };
    Kind kind = Kind::Failure;
    int progress = 0;  // first payload byte; 0 when the reply has none
    std::string text;
};
TestReply ReadTestReply(const unsigned char* reply, std::size_t length, bool lengthFraming);
