#pragma once
// The command line the service manager is to run this program with.
#include <string>

// This program's full path as the system reports it; put in quotes when it
// holds a blank, so that the service manager cannot take a shorter path
// ("C:\Program" of "C:\Program Files\...") for the program.
std::string OwnServiceCommandLine();
