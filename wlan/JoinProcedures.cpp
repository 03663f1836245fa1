#include "JoinProcedures.h"

#include <utility>

const char kConnectingStatus[] = "Please wait a minute, connecting";
const char kReconnectStatus[] = "Reconnect or Back to change password!";
const char kCheckSettingMessage[] = "Please check this network setting!";
const char kCheckPasswordMessage[] = "Can not connect this network, please check your password!";
const char kTryAgainMessage[] = "Please try again to connect the network!";
const char kNoTemplateMessage[] = "Without profile.xml";

namespace {

const unsigned kConnected = 1;
const unsigned kHasProfile = 2;
const char kNoAddress[] = "0.0.0.0";

// The state both procedures wait with: the status text that grows by one
// dot per poll, the poll counter, and what the last poll found.
class ConnectionWait {
public:
    ConnectionWait(JoinPlatform& platform, JoinView& view, std::string ssid)
        : platform_(platform), view_(view), ssid_(std::move(ssid)) {}

    // The interface the polls ask about.
    void UseInterface(const std::string& guid) { guid_ = guid; }

    void Status(const std::string& text) {
        status_ = text;
        view_.SetStatus(status_);
    }
    void AppendStatus(const char* dots) { Status(status_ + dots); }

    // One pass: a fresh list; the first entry of the network that is
    // connected decides. The connection counts only once the adapter has an
    // address; until then the next pass reads the address again, so that
    // the poll counter bounds this wait as well.
    void Poll() {
        for (const SeenNetwork& n : platform_.Networks(guid_)) {
            if (!platform_.SameSsid(n.ssid, ssid_) || !(n.flags & kConnected)) continue;
            std::string address, mask;
            if (platform_.InterfaceAddress(guid_, &address, &mask) && !address.empty() && address != kNoAddress) {
                connected_ = true;
                address_ = address;
                mask_ = mask;
            }
            break;
        }
        AppendStatus(".");
        platform_.Wait(kPollWaitMs);
        ++polls_;
    }

    bool Connected() const { return connected_; }
    int Polls() const { return polls_; }
    void EndWithOk() { view_.EndWithOk(address_, mask_); }

private:
    JoinPlatform& platform_;
    JoinView& view_;
    std::string guid_;
    std::string ssid_;
    std::string status_;
    bool connected_ = false;
    int polls_ = 0;
    std::string address_;
    std::string mask_;
};

const SeenNetwork* FirstNamed(JoinPlatform& platform, const std::vector<SeenNetwork>& list, const std::string& ssid) {
    for (const SeenNetwork& n : list)
        if (platform.SameSsid(n.ssid, ssid)) return &n;
    return nullptr;
}

}  // namespace

bool JoinWithStoredProfile(JoinPlatform& platform, JoinView& view, const std::string& ssid, int networkType) {
    ConnectionWait wait(platform, view, ssid);
    wait.Status(std::string(kConnectingStatus) + "..");
    const std::string guid = platform.FindInterface();
    wait.UseInterface(guid);

    const std::vector<SeenNetwork> list = platform.Networks(guid);
    if (const SeenNetwork* entry = FirstNamed(platform, list, ssid)) {
        if (networkType == 3) platform.Connect(guid, entry->ssidText, 1, entry->profileName);
        if (networkType == 2) platform.Connect(guid, entry->ssidText, 2, entry->profileName);
    }
    wait.AppendStatus("..");

    for (;;) {
        wait.Poll();
        if (wait.Polls() > kMaxPolls) break;
        if (wait.Connected()) {
            platform.Wait(kStoredSuccessWaitMs);
            wait.EndWithOk();
            return true;
        }
    }
    // The profile is the user's own: the request is neither cancelled nor
    // the profile removed.
    view.ShowMessage(kCheckSettingMessage);
    view.EnableButtons();
    return false;
}

bool JoinWithNewProfile(JoinPlatform& platform, JoinView& view, const std::string& ssid,
                        const std::string& authentication, const std::string& encryption, const std::string& key) {
    if (!platform.WriteDocument(ssid, authentication, encryption, key)) {
        view.ShowMessage(kNoTemplateMessage);
        view.EnableButtons();
        return false;
    }
    const std::string guid = platform.FindInterface();
    platform.StoreDocument(guid);
    platform.Wait(kStoreWaitMs);

    view.ShowConnecting();
    ConnectionWait wait(platform, view, ssid);
    wait.UseInterface(guid);
    wait.Status(kConnectingStatus);

    // The platform may still be scanning: wait for a list with entries.
    size_t count = platform.Networks(guid).size();
    for (int tries = 0; count == 0 && tries < kMaxScanTries; ++tries) {
        count = platform.Networks(guid).size();
        platform.Scan(guid);
        platform.Wait(kScanWaitMs);
    }

    const std::vector<SeenNetwork> list = platform.Networks(guid);
    wait.AppendStatus(".");
    const char* failure = kCheckPasswordMessage;
    if (const SeenNetwork* entry = FirstNamed(platform, list, ssid)) {
        if (!(entry->flags & (kConnected | kHasProfile))) {
            failure = kTryAgainMessage;
        } else {
            for (;;) {
                if (wait.Connected()) {
                    wait.EndWithOk();
                    return true;
                }
                wait.Poll();
                if (wait.Polls() > kMaxPolls) break;
            }
        }
    }
    view.ShowMessage(failure);
    view.EnableButtons();
    wait.Status(kReconnectStatus);
    platform.Disconnect(guid);
    platform.DeleteProfile(guid, ssid);
    return false;
}
