// Waiting for a program of the test to listen on a loopback port, seen in
// the system's socket table so that the listener's one datagram or
// connection is not used up by the look.
#pragma once

#include <windows.h>

// True once a program listens on the UDP port.
bool WaitForUdpPort(unsigned short port, DWORD timeoutMs);
