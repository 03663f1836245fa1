// Splits the ";"-separated texts of the transmitter's network messages the
// way a standard tokenizer does: runs of ";" count as one separator and
// leading ones are skipped, so no field is ever empty.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace receiver {

// The bytes up to the first NUL, as the programs see a received message
// once it is terminated as text.
std::string_view AsText(const char* bytes, size_t count);

// The first `most` fields of `text`; fewer when the text holds fewer.
std::vector<std::string_view> SplitFields(std::string_view text, size_t most);

}  // namespace receiver
