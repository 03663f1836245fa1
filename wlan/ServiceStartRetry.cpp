/*
 * Retries the listing at most three times after each start request, so the caller spends no more
 * than nine seconds in waits besides the listings and start requests.
 */
#include "ServiceStartRetry.h"

uint32_t EnumerateStartingService(const std::function<uint32_t()>& enumerate,
                                  const std::function<void()>& startService,
                                  const std::function<void(unsigned)>& wait) {
    uint32_t result = enumerate();
    for (int attempt = 0; result == kServiceNotRunning && attempt < kServiceStartAttempts; ++attempt) {
        startService();
        wait(kServiceStartWaitMs);
        result = enumerate();
    }
    return result;
}
