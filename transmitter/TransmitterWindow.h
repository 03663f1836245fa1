#pragma once
// What the transmitter operations need from the existing-profiles window.
// The window owns the state they share between button clicks; the
// operations talk to the user only through this interface.
#include <string>

#include "Profile.h"

struct TransmitterState {
    std::string version;           // shown form, empty until a transmitter answered
    bool lengthFraming = false;    // chosen afresh before every export and link test
    int exportProgress = 0;        // completion phase of an export
    bool exportCompleting = false; // the export timer runs
};

class TransmitterWindow {
public:
    virtual ~TransmitterWindow() = default;

    // A message box with an OK button; an empty caption means none.
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    // The hidden field that shows the port number of the last transmitter found.
    virtual void ShowPortNumber(const std::string& text) = 0;
    // Buttons hidden, progress bar and "Exporting.. " / "Testing.. " shown.
    virtual void EnterExportView() = 0;
    virtual void EnterTestView() = 0;
    // Back to the buttons from either view.
    virtual void LeaveProgressView() = 0;
    virtual void SetProgress(int percent) = 0;
    // Window timer 1, which calls ExportTimerTick at every tick.
    virtual void StartExportTimer(unsigned intervalMs) = 0;
    virtual void StopExportTimer() = 0;

    // The profile the details list shows; a link test's read-back replaces it.
    virtual Profile& CurrentProfile() = 0;
    virtual TransmitterState& Transmitter() = 0;

    // Sounded for every tick the transmitter sends during a link test.
    // By default a 300 Hz beep of 100 ms.
    virtual void TickBeep();
};
