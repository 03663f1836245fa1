/*
 * Polls the system's UDP table every 200 ms until some socket has the port bound or the timeout is
 * used up.
 */
#include <winsock2.h>
#include <iphlpapi.h>

#include "PortWait.h"

#include <vector>

bool WaitForUdpPort(unsigned short port, DWORD timeoutMs) {
    // Only the sleeps are counted, so time spent in GetUdpTable adds to the real wait.
    for (DWORD waited = 0; waited < timeoutMs; waited += 200) {
        std::vector<char> buffer(64 * 1024);
        ULONG size = static_cast<ULONG>(buffer.size());
        // A table larger than 64 KiB makes this call fail, and that round counts as not found.
        if (GetUdpTable(reinterpret_cast<MIB_UDPTABLE*>(buffer.data()), &size, FALSE) == NO_ERROR) {
            const MIB_UDPTABLE* table = reinterpret_cast<const MIB_UDPTABLE*>(buffer.data());
            for (DWORD i = 0; i < table->dwNumEntries; ++i)
                if (ntohs(static_cast<u_short>(table->table[i].dwLocalPort)) == port) return true;
        }
        Sleep(200);
    }
    return false;
}
