#pragma once
// The port name the serial driver records for the transmitter ("COM12").
#include <string>

// The number after the name's first three characters, read as atoi reads
// it (leading white space, a sign, digits): "COM12" gives 12. 0, which means
// no usable port, when there is no number or it does not fit an int.
int PortNumberOf(const std::string& portName);
