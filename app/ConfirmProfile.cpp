/*
 * Builds the step-5 profile and its display rows from the wizard's fields: ProfileOf converts the
 * fields, and ConfirmRows takes DisplayProfile's rows of that profile and replaces some values
 * with the wizard's own texts.
 */
#include "ConfirmProfile.h"

namespace {
const int kAdhoc = 2;
}  // namespace

std::string CreateTypeCodeOf(const WizardProfile& w) {
    // Ad-hoc gives "2" whatever ipAuto says.
    if (w.networkType == kAdhoc) return "2";
    return w.ipAuto ? "3" : "4";
}

std::vector<ProfileRow> ConfirmRows(const WizardProfile& w) {
    // The labels and order of the profile lists; the wizard shows its own
    // names where it has them instead of the codes' display texts.
    std::vector<ProfileRow> rows = DisplayProfile(ProfileOf(w));
    // A trailing RF Channel row is dropped and then, for ad-hoc only, added back with the wizard's
    // channel, which keeps it last.
    if (!rows.empty() && rows.back().label == "RF Channel") rows.pop_back();
    for (ProfileRow& row : rows) {
        if (row.label == "Create Type") row.value = ConfirmCreateTypeText(CreateTypeCodeOf(w));
        else if (row.label == "Security") row.value = SecurityNameForDisplay(w.security);
        else if (row.label == "Encryption") row.value = w.encryption;
        else if (row.label == "Key Type") row.value = w.keyType;
    }
    if (w.networkType == kAdhoc) rows.push_back({"RF Channel", w.rfChannel});
    return rows;
}

Profile ProfileOf(const WizardProfile& w) {
    Profile p;
    p.createType = CreateTypeCodeOf(w);
    p.ssid = w.ssid;
    p.ipAddress = w.ipAddress;
    p.ftpId = w.ftpId;
    p.ftpPassword = w.ftpPassword;
    p.serverIp = w.serverIp;
    p.uploadPath = w.uploadPath;
    p.key = w.key;
    p.securityCode = std::to_string(w.securityCode);
    p.encryptionCode = std::to_string(w.encryptionCode);
    p.keyTypeCode = std::to_string(w.keyTypeCode);
    p.subnetMask = w.subnetMask;
    p.gateway = w.gateway;
    p.ftpServer = std::to_string(w.ftpServer);
    p.serverPort = w.serverPort;
    // Other types leave rfChannel untouched.
    if (w.networkType == kAdhoc) p.rfChannel = w.rfChannel;
    return p;
}
