// Wizard step 4: where the transmitter sends its files, to the kit's own
// receiving server on a PC or to an FTP server of the user's choice, with
// the server's address, port and log-in or received-file path.
#pragma once

#include "ChildPage.h"

#include <string>

class CInfraFTP : public CChildPage {
public:
    // Copies what the step needs from the wizard's fields.
    explicit CInfraFTP(CZELDlg& main);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;

private:
    void MakeReceiveFolder() const;
    void SelectKitServer();
    void SelectFtpServer();
    void ShowPathOnOpening();
    void ApplyAnonymous(bool ticked);
    void Browse();
    void Complete();
    void Back();
    // The rule of the ID, password or path edit on a change; a refused
    // text is replaced by the edit's last accepted one.
    void CheckRuledEdit(int id);
    void CheckPort();
    void Repaint() const;

    int networkType_;
    int ipAuto_;
    std::string ipAddress_;
    int ftp_ = 0;
    std::string path_;
    std::string acceptedId_;
    std::string acceptedPassword_;
    std::string acceptedPath_;
    CSkinBttn3 back_;
    CSkinBttn3 complete_;
    CSkinBttn3 browse_;
};
