#pragma once
// The operations the existing-profiles window starts with its Export and
// Test buttons. Each finds, opens and closes the port itself and blocks the
// calling (window) thread while it waits for the transmitter.
#include <string>

#include "TransmitterWindow.h"

// Asks the transmitter for its firmware version and keeps the shown form in
// the window's state. 1 when the port was opened and the exchange went as far
// as it could (a silent transmitter leaves the version as it was, which means
// old firmware); 0 when no transmitter is attached, the port can't be opened
// or the answer is not a version reply (each reported to the user).
int QueryVersion(TransmitterWindow& window);

// Sends the first 253 bytes of the profile file at `profilePath` to the
// transmitter. On success the completion phase starts: the window's timer 1
// calls ExportTimerTick until the progress has run to 100. The phase only
// shows progress (the transmitter already holds the profile), so a window
// destroyed before it ends simply takes its timer with it: nothing else
// is left to do and no message follows.
void ExportProfile(TransmitterWindow& window, const std::string& profilePath);
void ExportTimerTick(TransmitterWindow& window);

// Replaces the window's current profile with the one the transmitter holds
// (the RF channel stays as it was). 1 on success, 0 on failure.
int ReadBackProfile(TransmitterWindow& window);

// Enters the test view, reads version and profile, lets the transmitter try
// its profile and shows the summary; always ends in the normal view.
void RunLinkTest(TransmitterWindow& window);
