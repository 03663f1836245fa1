/*
 * Implements each TransmitterWindow callback by recording into public members rather than drawing.
 * A test can then check exactly what an operation showed, in what order, and what it changed in
 * the profile and transmitter state.
 */
#pragma once
// The existing-profiles window as the transmitter operations see it, with
// everything they show kept for the test to look at.
#include <string>
#include <vector>

#include "TransmitterWindow.h"

struct ShownMessage {
    std::string text;
    std::string caption;
};

// Messages and view or timer changes are appended to the one events list in call order. That order
// lets tests compare sequences such as "test view", "normal view", "message". Progress values,
// timer intervals and beeps are kept separately.
class RecordingWindow : public TransmitterWindow {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        messages.push_back({text, caption});
        events.push_back("message");
    }
    void ShowPortNumber(const std::string& text) override { portField = text; }
    void EnterExportView() override { events.push_back("export view"); }
    void EnterTestView() override { events.push_back("test view"); }
    void LeaveProgressView() override { events.push_back("normal view"); }
    void SetProgress(int percent) override { progress.push_back(percent); }
    void StartExportTimer(unsigned intervalMs) override { timerIntervals.push_back(intervalMs); }
    void StopExportTimer() override { events.push_back("timer stopped"); }
    // The profile and state are owned by the window. Operations change them through these
    // references, and the test inspects the same objects afterwards.
    Profile& CurrentProfile() override { return profile; }
    TransmitterState& Transmitter() override { return state; }
    void TickBeep() override { ++beeps; }

    std::vector<ShownMessage> messages;
    std::vector<std::string> events;
    std::vector<int> progress;
    std::vector<unsigned> timerIntervals;
    std::string portField;
    int beeps = 0;
    Profile profile;
    TransmitterState state;
};
