// Any text as the profile a transmitter sends back: the fields are filled by
// position without ";" in any of them, and the RF channel, which is never
// sent back, stays as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ReadBackText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string payload(reinterpret_cast<const char*>(data), size);
    Profile profile;
    profile.rfChannel = "11";
    profile.ssid = "kept only without a read-back";
    FillFromReadBack(profile, payload);
    if (profile.rfChannel != "11") abort();
    const std::string* fields[] = {&profile.createType, &profile.ssid, &profile.ipAddress, &profile.ftpId,
                                   &profile.ftpPassword, &profile.serverIp, &profile.uploadPath, &profile.key,
                                   &profile.securityCode, &profile.encryptionCode, &profile.keyTypeCode,
                                   &profile.subnetMask, &profile.gateway, &profile.ftpServer, &profile.serverPort};
    size_t total = 0;
    for (const std::string* field : fields) {
        if (field->find(';') != std::string::npos) abort();
        total += field->size();
    }
    if (total > payload.size()) abort();
    // The first field is the text before the first ";", if there is one.
    const size_t cut = payload.find(';');
    if (profile.createType != (cut == std::string::npos ? std::string() : payload.substr(0, cut))) abort();
    return 0;
}
