// vtx: a stand-in for the ZEL904 transmitter on a pty that a Wine prefix
// sees as a COM port, registered in that prefix's registry the way the
// device's USB driver registers it.
//
//   vtx --prefix DIR [--com N device options]      run until SIGINT/SIGTERM
//   vtx --prefix DIR --control PORT [--ready-file F]
//       also take line commands on 127.0.0.1:PORT (0: any free port, written
//       to the ready file as "control PORT"):
//         attach <device options>   detach   stored   store <hex>
//         received   clear   line   trial   quit
//       each answered with one line "ok ..." or "error ...". "line" gives
//       the line settings the PC gave the port (see ComLink.h); "trial" runs
//       the network half of a link test with the stored profile at once
//       and answers with its result lines joined by blanks.
//   --keep-sent FILE   each image sent to a receiving server is also
//       written to FILE, to compare with what the server stored.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ComLink.h"
#include "VirtualTransmitter.h"
#include "VtxConfig.h"
#include "WineRegistry.h"

namespace {

std::atomic<bool> g_stopping{false};

void OnSignal(int) { g_stopping = true; }

struct ProgramOptions {
    std::string prefix;
    std::string wine = "wine";
    std::string store;
    int controlPort = -1;
    std::string readyFile;
    std::string keepSent;
    std::vector<std::string> deviceArgs;
};

const char* const kUsage =
    "usage: vtx --prefix WINEPREFIX [--wine CMD] [--store FILE] [--keep-sent FILE]\n"
    "           [--control PORT [--ready-file FILE]]\n"
    "           [device options]\n";

bool ParseProgramOptions(int argc, char** argv, ProgramOptions& options) {
    if (const char* prefix = std::getenv("WINEPREFIX")) options.prefix = prefix;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--prefix" && hasValue) options.prefix = argv[++i];
        else if (arg == "--wine" && hasValue) options.wine = argv[++i];
        else if (arg == "--store" && hasValue) options.store = argv[++i];
        else if (arg == "--control" && hasValue) options.controlPort = std::atoi(argv[++i]);
        else if (arg == "--ready-file" && hasValue) options.readyFile = argv[++i];
        else if (arg == "--keep-sent" && hasValue) options.keepSent = argv[++i];
        else if (arg == "--help") return false;
        else options.deviceArgs.push_back(arg);
    }
    // Without a device to show or a control port there is nothing to do.
    return !options.prefix.empty() && (!options.deviceArgs.empty() || options.controlPort >= 0);
}

std::string ToHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

bool FromHex(const std::string& hex, std::string& bytes) {
    if (hex.size() % 2) return false;
    bytes.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair = hex.substr(i, 2);
        char* end = nullptr;
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (*end) return false;
        bytes += static_cast<char>(value);
    }
    return true;
}

// The device: its pty link, its registry entries and its behaviour.
class Device {
public:
    Device(const ProgramOptions& options)
        : prefix_(options.prefix), registry_(options.prefix, options.wine),
          transmitter_(link_, options.store, g_stopping) {
        transmitter_.KeepSentImagesIn(options.keepSent);
    }
    ~Device() { Detach(); }

    bool Attach(const std::vector<std::string>& args, std::string& error) {
        VtxConfig config;
        if (!ParseVtxOptions(args, config, error)) return false;
        if (config.comNumber == 0) {
            error = "--com is needed";
            return false;
        }
        transmitter_.Configure(config);
        // The port and the registry stay as they are when only the behaviour changes.
        if (link_.IsOpen() && link_.ComNumber() == config.comNumber && extraInstance_ == config.extraInstance)
            return true;
        Detach();
        if (!link_.Open(prefix_, config.comNumber, error)) return false;
        extraInstance_ = config.extraInstance;
        if (!registry_.Register(config.comNumber, config.extraInstance, error)) {
            Detach();
            return false;
        }
        return true;
    }

    void Detach() {
        std::string error;
        if (!registry_.Unregister(error)) std::fprintf(stderr, "vtx: %s\n", error.c_str());
        link_.Close();
    }

    int Fd() const { return link_.IsOpen() ? link_.Fd() : -1; }
    std::string LineSettings() const { return link_.IsOpen() ? link_.LineSettings() : "unknown"; }
    VirtualTransmitter& Transmitter() { return transmitter_; }

private:
    std::string prefix_;
    ComLink link_;
    WineRegistry registry_;
    VirtualTransmitter transmitter_;
    bool extraInstance_ = false;
};

std::string Command(Device& device, const std::string& line, bool& quit) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    std::vector<std::string> args;
    for (std::string word; words >> word;) args.push_back(word);
    std::string error;
    if (verb == "attach") return device.Attach(args, error) ? "ok" : "error " + error;
    if (verb == "detach") {
        device.Detach();
        return "ok";
    }
    if (verb == "stored") return "ok " + ToHex(device.Transmitter().StoredProfile());
    if (verb == "store") {
        std::string bytes;
        if (!FromHex(args.empty() ? "" : args[0], bytes)) return "error hex expected";
        return device.Transmitter().StoreProfile(bytes) ? "ok" : "error store not written";
    }
    if (verb == "received") return "ok " + device.Transmitter().ReceivedLog();
    if (verb == "line") return "ok " + device.LineSettings();
    if (verb == "clear") {
        device.Transmitter().ClearLog();
        return "ok";
    }
    if (verb == "trial") {
        std::string result = device.Transmitter().NetworkTrialResult();
        for (char& c : result)
            if (c == '\n') c = ' ';
        return "ok " + result;
    }
    if (verb == "quit") {
        quit = true;
        return "ok";
    }
    return "error unknown command " + verb;
}

int ListenControl(int port, int& bound) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t size = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(fd);
        return -1;
    }
    bound = ntohs(address.sin_port);
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    ProgramOptions options;
    if (!ParseProgramOptions(argc, argv, options)) {
        std::fprintf(stderr, "%s%s", kUsage, kVtxOptionsHelp);
        return 2;
    }
    std::string scratchStore;
    if (options.store.empty()) {
        options.store = scratchStore = "/tmp/zel-vtx-" + std::to_string(getpid()) + ".profile";
    }
    // Whoever started us going away ends us too, so the prefix is cleaned up.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);

    int rc = 0;
    {
        Device device(options);
        std::string error;
        bool hasDeviceOptions = !options.deviceArgs.empty();
        if (hasDeviceOptions && !device.Attach(options.deviceArgs, error)) {
            std::fprintf(stderr, "vtx: %s\n", error.c_str());
            rc = 1;
            g_stopping = true;
        }

        int listener = -1;
        if (!g_stopping && options.controlPort >= 0) {
            int bound = 0;
            listener = ListenControl(options.controlPort, bound);
            if (listener < 0) {
                std::fprintf(stderr, "vtx: control port %d: %s\n", options.controlPort, std::strerror(errno));
                rc = 1;
                g_stopping = true;
            } else if (!options.readyFile.empty()) {
                std::ofstream(options.readyFile + ".tmp") << "control " << bound << "\n";
                std::rename((options.readyFile + ".tmp").c_str(), options.readyFile.c_str());
            } else {
                std::printf("control %d\n", bound);
                std::fflush(stdout);
            }
        }

        int client = -1;
        std::string pending;
        bool quit = false;
        while (!g_stopping && !quit) {
            pollfd fds[3] = {{listener, POLLIN, 0}, {client, POLLIN, 0}, {device.Fd(), POLLIN, 0}};
            if (poll(fds, 3, 500) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int accepted = accept(listener, nullptr, nullptr);
                if (accepted >= 0) {
                    if (client >= 0) close(client);
                    client = accepted;
                    pending.clear();
                }
            }
            if (client >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
                char bytes[4096];
                const ssize_t n = recv(client, bytes, sizeof bytes, 0);
                if (n <= 0) {
                    close(client);
                    client = -1;
                } else {
                    pending.append(bytes, static_cast<std::size_t>(n));
                    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                        std::string line = pending.substr(0, end);
                        pending.erase(0, end + 1);
                        if (!line.empty() && line.back() == '\r') line.pop_back();
                        const std::string answer = Command(device, line, quit) + "\n";
                        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
                    }
                }
            }
            if (device.Fd() >= 0 && (fds[2].revents & POLLIN)) device.Transmitter().OnReadable();
        }
        if (client >= 0) close(client);
        if (listener >= 0) close(listener);
    }
    if (!scratchStore.empty()) unlink(scratchStore.c_str());
    return rc;
}
