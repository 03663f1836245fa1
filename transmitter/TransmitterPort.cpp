/*
 * Finds the transmitter's serial port through the registry and carries the byte exchange with it.
 * FindTransmitterPort walks the device's instances under the USB enum key, takes the first whose
 * device-interface control key holds Linked = 1, and turns its PortName into a number.
 * OpenTransmitterPort opens that COM port and sets line and timeouts; SendCommand, ReadPlain and
 * ReadLengthFrame then move the frames. OpenForExchange bundles finding, opening and reporting for
 * the window. RegKey and PortHandle each own one handle and close it once.
 */
#include "TransmitterPort.h"

#include <cstdio>

#include "LinkFrames.h"
#include "PortName.h"
#include "TransmitterTexts.h"
#include "TransmitterWindow.h"

namespace {

// Both ids go into the registry paths: uppercase hex under the USB enum key, lowercase in the
// device-interface path.
constexpr unsigned kVendorId = 0x058F;
constexpr unsigned kProductId = 0x9720;
constexpr const char* kSerialClassGuid = "{4d36e978-e325-11ce-bfc1-08002be10318}";
constexpr std::size_t kRegText = 260;

// Owns an open registry key.
class RegKey {
public:
    RegKey() = default;
    ~RegKey() {
        if (key_) RegCloseKey(key_);
    }
    // Not copyable, so the key is closed by one owner only.
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    bool OpenForReading(HKEY parent, const char* path) {
        return RegOpenKeyExA(parent, path, 0, KEY_READ, &key_) == ERROR_SUCCESS;
    }
    HKEY Get() const { return key_; }

    // A text value, cut to the 260-byte buffer the lookup uses.
    bool ReadText(const char* name, std::string& text) const {
        char value[kRegText] = {};
        DWORD type = 0;
        // One byte less than the buffer, so the text always ends in a zero even when the stored
        // value has none; strnlen below stops at it.
        DWORD size = sizeof value - 1;
        if (RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) !=
                ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ))
            return false;
        text.assign(value, strnlen(value, sizeof value - 1));
        return true;
    }

    bool ReadNumber(const char* name, DWORD& number) const {
        DWORD type = 0;
        DWORD size = sizeof number;
        // Only a four-byte REG_DWORD counts; any other type or size gives false.
        return RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size) ==
                   ERROR_SUCCESS &&
               type == REG_DWORD && size == sizeof number;
    }

private:
    HKEY key_ = nullptr;
};

// The port number of one device instance, 0 when it has no "PortName".
int InstancePortNumber(const char* deviceKey, const char* instance) {
    char path[kRegText];
    std::snprintf(path, sizeof path, "%s\\%s\\Device Parameters", deviceKey, instance);
    RegKey parameters;
    std::string portName;
    if (!parameters.OpenForReading(HKEY_LOCAL_MACHINE, path) || !parameters.ReadText("PortName", portName))
        return 0;
    return PortNumberOf(portName);
}

bool InstanceLinked(const char* instance) {
    char path[kRegText];
    std::snprintf(path, sizeof path,
                  "SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\%s\\##?#USB#Vid_%04x&Pid_%04x#%s#%s\\#\\Control",
                  kSerialClassGuid, kVendorId, kProductId, instance, kSerialClassGuid);
    RegKey control;
    DWORD linked = 0;
    return control.OpenForReading(HKEY_LOCAL_MACHINE, path) && control.ReadNumber("Linked", linked) &&
           linked == 1;
}

}  // namespace

PortHandle& PortHandle::operator=(PortHandle&& other) noexcept {
    if (this != &other) {
        Close();
        // The own handle is closed before taking the other's; the self check keeps a handle from
        // being closed under itself.
        handle_ = other.Release();
    }
    return *this;
}

HANDLE PortHandle::Release() {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
}

void PortHandle::Close() {
    // Release leaves INVALID_HANDLE_VALUE behind, so a second Close does nothing.
    if (IsOpen()) CloseHandle(Release());
}

int FindTransmitterPort() {
    char deviceKey[kRegText];
    std::snprintf(deviceKey, sizeof deviceKey, "SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_%04X&PID_%04X",
                  kVendorId, kProductId);
    RegKey device;
    if (!device.OpenForReading(HKEY_LOCAL_MACHINE, deviceKey)) return 0;

    char instance[kRegText];
    for (DWORD index = 0;; ++index) {
        DWORD length = sizeof instance;
        if (RegEnumKeyExA(device.Get(), index, instance, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        RegKey instanceKey;
        // An instance subkey that can't be opened is skipped; the first linked instance decides
        // the result even when its port number is 0.
        if (!instanceKey.OpenForReading(device.Get(), instance)) continue;
        // Each instance is judged by its own port name: a linked instance
        // without one is no usable port, whatever an earlier one named.
        if (InstanceLinked(instance)) return InstancePortNumber(deviceKey, instance);
    }
    return 0;
}

std::string TransmitterPortPath(int portNumber) {
    char path[32];
    // The "\\.\" device form also opens ports numbered 10 and above, which the bare "COMn" name
    // does not.
    std::snprintf(path, sizeof path, "\\\\.\\COM%d", portNumber);
    return path;
}

PortOpenResult OpenTransmitterPort(int portNumber, unsigned readTimeoutMs, bool purgeFirst,
                                   PortHandle& port) {
    const DWORD purgeAll = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;
    // Share mode 0 opens the port exclusively; a port already held elsewhere gives CannotOpen.
    port = PortHandle(CreateFileA(TransmitterPortPath(portNumber).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                  nullptr, OPEN_EXISTING, 0, nullptr));
    if (!port.IsOpen()) return PortOpenResult::CannotOpen;
    if (purgeFirst) PurgeComm(port.Get(), purgeAll);

    DCB dcb = {};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(port.Get(), &dcb)) {
        port.Close();
        return PortOpenResult::SettingsFailed;
    }
    dcb.BaudRate = CBR_38400;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    if (!SetCommState(port.Get(), &dcb)) {
        port.Close();
        return PortOpenResult::SettingsFailed;
    }

    COMMTIMEOUTS timeouts = {};
    timeouts.ReadTotalTimeoutConstant = readTimeoutMs;
    // With only the total constant set, each ReadFile returns when the requested count has arrived
    // or readTimeoutMs has passed, with whatever came. The zero write fields leave writes without
    // a time limit.
    SetCommTimeouts(port.Get(), &timeouts);
    // Purged after setup so bytes received before the exchange are dropped.
    PurgeComm(port.Get(), purgeAll);
    return PortOpenResult::Opened;
}

bool SendCommand(const PortHandle& port, char command, const std::string& payload) {
    const std::string frame = CommandFrame(command, payload);
    DWORD written = 0;
    return WriteFile(port.Get(), frame.data(), static_cast<DWORD>(frame.size()), &written, nullptr) &&
           written == frame.size();
}

bool ReadLengthFrame(const PortHandle& port, unsigned char* buffer, std::size_t capacity,
                     std::size_t& frameLength) {
    // A new assembler for each call, so a partial frame never carries over to a later call. There
    // are up to 21 reads of 514 bytes, each bounded by the port timeout: at 300 ms, about 6.3 s
    // pass before failure.
    LengthFrameAssembler assembler(buffer, capacity);
    unsigned char chunk[linkframe::kReadChunk];
    for (int attempt = 0; attempt < linkframe::kReadAttempts; ++attempt) {
        const std::size_t got = ReadPlain(port, chunk, sizeof chunk);
        if (assembler.Feed(chunk, got)) {
            frameLength = assembler.FrameLength();
            return true;
        }
    }
    return false;
}

std::size_t ReadPlain(const PortHandle& port, unsigned char* buffer, std::size_t count) {
    DWORD got = 0;
    // A failed read and a silent port both give 0.
    if (!ReadFile(port.Get(), buffer, static_cast<DWORD>(count), &got, nullptr)) return 0;
    return got;
}

void ClosePort(PortHandle& port) { port.Close(); }

int OpenForExchange(TransmitterWindow& window, unsigned readTimeoutMs, PortHandle& port) {
    const int portNumber = FindTransmitterPort();
    if (portNumber == 0) {
        window.ShowMessage(txtext::kNoLink, "");
        return 0;
    }
    window.ShowPortNumber(std::to_string(portNumber));
    switch (OpenTransmitterPort(portNumber, readTimeoutMs, true, port)) {
    case PortOpenResult::CannotOpen:
        window.ShowMessage(txtext::kPortInvalid, "");
        return 0;
    // OpenTransmitterPort has already closed the port here; 1 is returned without a message.
    case PortOpenResult::SettingsFailed: return 1;
    case PortOpenResult::Opened: break;
    }
    // One second passes between opening and the first command.
    Sleep(1000);
    return kPortReady;
}
