#include "ReadBackText.h"

namespace {

// The field at a position of the profile file, or null for the positions a
// read-back does not take.
std::string* FieldAt(Profile& p, int position) {
    switch (position) {
    case 1: return &p.createType;
    case 2: return &p.ssid;
    case 3: return &p.ipAddress;
    case 4: return &p.ftpId;
    case 5: return &p.ftpPassword;
    case 6: return &p.serverIp;
    case 7: return &p.uploadPath;
    case 8: return &p.key;
    case 10: return &p.securityCode;
    case 11: return &p.encryptionCode;
    case 12: return &p.keyTypeCode;
    case 13: return &p.subnetMask;
    case 14: return &p.gateway;
    case 15: return &p.ftpServer;
    case 16: return &p.serverPort;
    default: return nullptr;
    }
}

}  // namespace

void FillFromReadBack(Profile& profile, const std::string& payload) {
    Profile filled;
    filled.rfChannel = profile.rfChannel;
    int position = 1;
    std::size_t start = 0;
    for (std::size_t semicolon = payload.find(';'); semicolon != std::string::npos;
         semicolon = payload.find(';', start)) {
        if (std::string* field = FieldAt(filled, position))
            *field = payload.substr(start, semicolon - start);
        ++position;
        start = semicolon + 1;
    }
    profile = filled;
}
