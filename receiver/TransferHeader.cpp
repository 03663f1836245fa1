/*
 * Parses the transfer header into name, size and folder, refusing it at the first check that fails
 * in a fixed order, and builds the text replies sent back to the transmitter.
 */
#include "TransferHeader.h"

#include <climits>

#include "FieldSplitter.h"

namespace receiver {

const char kRefusalReply[] = "RecvErr;error;error;";

namespace {

constexpr size_t kCommandCapacity = 19;
constexpr size_t kNameCapacity = 31;
constexpr size_t kSizeCapacity = 19;

// A signed integer from the leading digits, as the C library's atoi reads
// it (white space, a sign, digits; no digits gives 0), saturating instead of
// overflowing.
long long LeadingInteger(std::string_view text) {
    size_t pos = 0;
    // The C white-space set: space and '\t' through '\r'.
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r')))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        int digit = text[pos] - '0';
        // Stops before value * 10 + digit would pass LLONG_MAX; a negative number saturates to
        // LLONG_MIN, which the caller refuses as negative.
        if (value > (LLONG_MAX - digit) / 10) return negative ? LLONG_MIN : LLONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace

HeaderFault ReadTransferHeader(const char* bytes, size_t count, const UtcDate& today,
                               TransferHeader* header) {
    auto fields = SplitFields(AsText(bytes, count), 4);
    if (fields.size() < 4) return HeaderFault::kTooFewFields;
    if (fields[0].size() > kCommandCapacity || fields[1].size() > kNameCapacity ||
        fields[2].size() > kSizeCapacity)
        return HeaderFault::kFieldTooLong;
    if (fields[0] != "SendImg") return HeaderFault::kNotSendImg;
    // Only leading digits count: "12abc" gives 12 and "abc" gives 0, which passes the size check.
    long long size = LeadingInteger(fields[2]);
    if (size < 0) return HeaderFault::kNegativeSize;
    if (!IsSafeName(fields[1])) return HeaderFault::kUnsafeName;
    // The path is planned here with today's date only to check its length; the real location is
    // planned again once the data is in.
    if (!PlanStoredLocation(fields[3], fields[1], today)) return HeaderFault::kPathTooLong;
    header->name = std::string(fields[1]);
    header->sizeText = std::string(fields[2]);
    header->size = size;
    header->folder = std::string(fields[3]);
    return HeaderFault::kNone;
}

std::string ReadyReply(const TransferHeader& header) {
    return "ReadyImg;" + header.name + ";" + header.sizeText + ";";
}

std::string ProgressReply(long long count) {
    return std::to_string(count) + ";Receiving bytes";
}

}  // namespace receiver
