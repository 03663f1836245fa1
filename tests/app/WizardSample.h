// The wizard's fields as steps 1 to 4 leave them for one profile: a WPA2
// network with an ASCII key and the kit's own server.
#pragma once

#include "WizardProfile.h"

inline WizardProfile CompletedWizard(int networkType, int ipAuto) {
    WizardProfile w;
    w.networkType = networkType;
    w.ipAuto = ipAuto;
    w.ssid = "Office";
    w.ipAddress = "192.168.1.100";
    w.subnetMask = "255.255.255.0";
    w.gateway = "192.168.1.254";
    w.rfChannel = networkType == 2 ? "11" : "0";
    w.security = "WPA2-Personal";
    w.encryption = "AES";
    w.key = "Secret12";
    w.keyType = "ASCII";
    w.securityCode = 5;
    w.encryptionCode = 3;
    w.keyTypeCode = 1;
    w.ipStepDone = w.securityStepDone = w.serverStepDone = 1;
    w.ftpServer = 0;
    w.serverIp = "192.168.1.99";
    w.serverPort = "8000";
    w.uploadPath = "C:\\Received\\";
    return w;
}
