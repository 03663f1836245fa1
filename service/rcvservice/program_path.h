#pragma once
// The program the service runs, as the kit's installation recorded it.
#include <cstddef>

// Fills path (size bytes, always terminated) from the registry; leaves it empty
// when the key or value is missing, is not text or does not fit.
void ReadProgramPath(char* path, std::size_t size);
