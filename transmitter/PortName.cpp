/*
 * Reads the port number from the name, starting after its first three characters without checking
 * them, so "COM-5" gives -5 and a name of three or fewer characters gives 0.
 */
#include "PortName.h"

#include <climits>

int PortNumberOf(const std::string& portName) {
    std::size_t i = 3;
    while (i < portName.size() && (portName[i] == ' ' || (portName[i] >= '\t' && portName[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < portName.size() && (portName[i] == '+' || portName[i] == '-')) negative = portName[i++] == '-';
    long long value = 0;
    for (; i < portName.size() && portName[i] >= '0' && portName[i] <= '9'; ++i) {
        value = value * 10 + (portName[i] - '0');
        if (value > INT_MAX) return 0;  // atoi would overflow
    }
    return static_cast<int>(negative ? -value : value);
}
