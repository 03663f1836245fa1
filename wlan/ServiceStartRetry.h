// Listing the wireless interfaces while the wireless service is stopped:
// start the service, give it time, and list again, a bounded number of
// times, so that a service that never comes up cannot hold the caller
// (the wizard then goes on as on a PC without a wireless adapter).
#pragma once

#include <cstdint>
#include <functional>

const uint32_t kServiceNotRunning = 1062;
const int kServiceStartAttempts = 3;
const unsigned kServiceStartWaitMs = 3000;

// `enumerate` answers 0 or an error code; while it answers 1062 and
// attempts are left: `startService`, `wait` 3000 ms, enumerate again.
// The last answer is the result.
uint32_t EnumerateStartingService(const std::function<uint32_t()>& enumerate,
                                  const std::function<void()>& startService,
                                  const std::function<void(unsigned)>& wait);
