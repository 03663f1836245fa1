// Any bytes as a profile file met while listing or chosen for import: the
// quick check and the import check agree with each other and with the
// file's first token.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ProfileFormat.h"
#include "ProfileText.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The bytes as a stream the checks read like a file.
FilePtr StreamOf(const uint8_t* data, size_t size) {
    std::FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "r") : std::fopen("/dev/null", "r");
    if (!f) abort();
    return FilePtr(f, std::fclose);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char createType = 0;
    const ProfileHead head = CheckProfileHead(StreamOf(data, size).get(), createType);
    const bool importable = CheckImportFile(StreamOf(data, size).get());

    size_t first = 0;
    while (first < size && IsScanSpace(data[first])) ++first;
    const bool blank = first == size;
    const bool headPasses = !blank && first + 1 < size && data[first + 1] == ';';
    if ((head == ProfileHead::Skip) != blank) abort();
    if ((head == ProfileHead::Profile) != headPasses) abort();
    if (head == ProfileHead::Profile && createType != static_cast<char>(data[first])) abort();
    // Import is the stricter check: a file it takes is listed too.
    if (importable && head != ProfileHead::Profile) abort();
    return 0;
}
