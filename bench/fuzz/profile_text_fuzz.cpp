// Any bytes as a profile file or a transmitter's read-back text: the full
// reader keeps every value free of ";" and of white space other than single
// blanks, and a parsed profile that the writer accepts reads back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ProfileFormat.h"
#include "ProfileText.h"

namespace {

// The fields that must read back exactly as parsed; the upload path, the RF channel and the codes
// are checked on their own below.
const std::string Profile::* const kTextFields[] = {
    &Profile::ssid,   &Profile::ipAddress, &Profile::ftpId,   &Profile::ftpPassword, &Profile::serverIp,
    &Profile::key,    &Profile::subnetMask, &Profile::gateway, &Profile::serverPort};

// Every text field of Profile, each checked by CheckValue after parsing arbitrary bytes.
const std::string Profile::* const kAllFields[] = {
    &Profile::createType,  &Profile::ssid,        &Profile::ipAddress,      &Profile::ftpId,
    &Profile::ftpPassword, &Profile::serverIp,    &Profile::uploadPath,     &Profile::key,
    &Profile::securityCode, &Profile::encryptionCode, &Profile::keyTypeCode, &Profile::subnetMask,
    &Profile::gateway,     &Profile::ftpServer,   &Profile::serverPort,     &Profile::rfChannel};

// Aborts on a ";", on two blanks in a row, or on any IsScanSpace character other than a plain
// blank; "a b" passes, while "a\tb" and "a  b" abort.
void CheckValue(const std::string& value) {
    if (value.find(';') != std::string::npos || value.find("  ") != std::string::npos) abort();
    for (char c : value)
        if (c != ' ' && IsScanSpace(static_cast<unsigned char>(c))) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Profile p = ParseProfileText(std::string(reinterpret_cast<const char*>(data), size));
    for (auto field : kAllFields) CheckValue(p.*field);
    // Even an empty profile must display as at least 15 characters.
    if (DisplayProfile(p).size() < 15) abort();

    ProfileCodes codes;
    // Only profiles whose codes ProfileCodesOf accepts are written back; any other input ends the
    // run here.
    if (!ProfileCodesOf(p, codes)) return 0;
    const Profile back = ParseProfileText(FormatProfileText(p, codes));
    for (auto field : kTextFields)
        if (back.*field != p.*field) abort();
    // The upload path is compared with what UploadPathField makes of it for the server type, not
    // with the parsed value.
    if (back.uploadPath != UploadPathField(p.uploadPath, codes.serverType)) abort();
    // The RF channel must survive only for ad-hoc profiles, code 2.
    if (codes.createType == 2 && back.rfChannel != p.rfChannel) abort();
    // Each code field must read back as the number ProfileCodesOf chose; atoi turns an empty field
    // into 0.
    if (std::atoi(back.createType.c_str()) != codes.createType ||
        std::atoi(back.securityCode.c_str()) != codes.security ||
        std::atoi(back.encryptionCode.c_str()) != codes.encryption ||
        std::atoi(back.keyTypeCode.c_str()) != codes.keyType || std::atoi(back.ftpServer.c_str()) != codes.serverType)
        abort();
    return 0;
}
