/*
 * Puts a WizardProfile back to the values a new wizard starts from and clears the three step-done
 * flags through ClearStepsDone.
 */
#include "WizardProfile.h"

void WizardProfile::Reset() {
    ipAuto = 1;
    ssid.clear();
    ipAddress = "0.0.0.0";
    subnetMask = "0.0.0.0";
    gateway = "0.0.0.0";
    rfChannel.clear();
    key.clear();
    securityCode = 0;
    encryptionCode = 0;
    keyTypeCode = 0;
    pcJoined = 1;
    ClearStepsDone();
    ftpServer = 0;
    anonymous = 1;
    serverIp = "0.0.0.0";
    serverPort.clear();
    ftpId.clear();
    ftpPassword.clear();
    uploadPath.clear();
}
