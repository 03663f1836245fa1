/*
 * Runs trial uploads of one fixed 2048-byte test file to a server described by a TrialTarget: a
 * UDP notice (Announce), a line-based TCP exchange (SendToServer) and an FTP upload in passive
 * mode (SendToFtp). Each path first validates the address through Address; the TCP paths then
 * connect through Connect and return one text line, "All Success!" or the first failure met.
 * Descriptors are held by Socket, so every early return closes them, and nothing is kept between
 * calls.
 */
#include "NetworkTrial.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

const char* const kTestImageName = "TestImg.jpg";

std::string TestImageBytes() {
    // A made-up JPEG-looking file: start and end markers around a counter.
    std::string bytes = "\xFF\xD8\xFF\xE0";
    // Starting from 4 bytes the loop appends 2042 more, and the two trailing bytes bring the total
    // to 2048; the content is the same on every call, so the kept copy and both uploads carry
    // identical bytes.
    for (int i = 0; bytes.size() < 2046; ++i) bytes += static_cast<char>(i * 7 + 3);
    return bytes + "\xFF\xD9";
}

namespace {

// Applies to each single receive, not to a whole exchange.
constexpr int kReplyWaitMs = 10000;

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() { Close(); }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

bool Address(const TrialTarget& target, int port, sockaddr_in& address, std::string& failure) {
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, target.serverIp.c_str(), &address.sin_addr) != 1 || port <= 0 || port > 65535) {
        failure = "No route to host";
        return false;
    }
    // Only loopback servers are contacted unless told otherwise.
    if (!target.anyAddress && (ntohl(address.sin_addr.s_addr) >> 24) != 127) {
        failure = "Network is unreachable";
        return false;
    }
    return true;
}

std::string ConnectFailure(int error) {
    switch (error) {
    case ECONNREFUSED: return "Connection refused";
    case ENETUNREACH: return "Network is unreachable";
    default: return "No route to host";
    }
}

// Connects, retrying a refused connection while the server may be starting.
int Connect(const sockaddr_in& address, int waitMs, std::string& failure) {
    // With waitMs 0 the deadline has passed by the first failure, so a refused connection is not
    // retried; with 1000 there are about five attempts 200 ms apart.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // A fresh socket is made for each attempt, since a socket whose connect failed can't
        // portably be connected again.
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) {
            failure = "No route to host";
            return -1;
        }
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
        const int error = errno;
        close(fd);
        if (error != ECONNREFUSED || std::chrono::steady_clock::now() >= giveUp) {
            failure = "connect: " + ConnectFailure(error);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// One receive with a time-out; empty on time-out, close or error.
std::string ReceiveSome(int fd, int waitMs) {
    pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0) return std::string();
    char bytes[1024];
    const ssize_t n = recv(fd, bytes, sizeof bytes, 0);
    return n > 0 ? std::string(bytes, static_cast<std::size_t>(n)) : std::string();
}

bool SendAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL makes a connection closed by the peer return an error here instead of
        // raising SIGPIPE and ending the process.
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Sum of the counts in "N;Receiving bytes" replies, which may arrive glued.
long AcknowledgedBytes(const std::string& replies) {
    static const std::string kTail = ";Receiving bytes";
    long total = 0;
    std::size_t at = 0;
    while ((at = replies.find(kTail, at)) != std::string::npos) {
        std::size_t start = at;
        while (start > 0 && replies[start - 1] >= '0' && replies[start - 1] <= '9') --start;
        total += std::atol(replies.substr(start, at - start).c_str());
        at += kTail.size();
    }
    return total;
}

// Reads FTP reply lines until a final one ("NNN " form); its text, or empty.
std::string FtpReply(int fd, std::string& pending) {
    for (;;) {
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, end);
            // Bytes after the returned line stay in pending for the next call, since one receive
            // can hold several replies.
            pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Lines with '-' as fourth character belong to a multi-line reply and are skipped; the
            // returned line keeps its code, e.g. "230 Login successful.".
            if (line.size() >= 4 && line[3] == ' ') return line;
        }
        const std::string more = ReceiveSome(fd, kReplyWaitMs);
        if (more.empty()) return std::string();
        pending += more;
    }
}

bool FtpCommand(int fd, std::string& pending, const std::string& command, std::string& reply) {
    return SendAll(fd, command + "\r\n") && !(reply = FtpReply(fd, pending)).empty();
}

}  // namespace

void Announce(const TrialTarget& target) {
    sockaddr_in address;
    std::string failure;
    // The port is fixed; the datagram is sent once with no answer awaited, and any failure is
    // dropped.
    if (!Address(target, 8001, address, failure)) return;
    Socket udp(socket(AF_INET, SOCK_DGRAM, 0));
    if (udp.Fd() < 0) return;
    static const char kNotify[] = "NtfyImg;ZEL904;";
    sendto(udp.Fd(), kNotify, sizeof kNotify - 1, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

std::string SendToServer(const TrialTarget& target) {
    sockaddr_in address;
    std::string failure;
    if (!Address(target, target.port, address, failure)) return "connect: " + failure;
    Socket tcp(Connect(address, target.connectWaitMs, failure));
    if (tcp.Fd() < 0) return failure;

    const std::string image = TestImageBytes();
    const std::string header =
        "SendImg;" + std::string(kTestImageName) + ";" + std::to_string(image.size()) + ";" + target.uploadPath + ";";
    if (!SendAll(tcp.Fd(), header)) return "Error at sending header";
    const std::string ready = ReceiveSome(tcp.Fd(), kReplyWaitMs);
    // An empty or short reply also fails this comparison, so a time-out is reported as a reset
    // connection.
    if (ready.compare(0, 9, "ReadyImg;") != 0) return "recv: Connection reset by peer";

    if (!SendAll(tcp.Fd(), image)) return "Error at sending data";
    if (!target.keepSentPath.empty()) {
        std::ofstream copy(target.keepSentPath, std::ios::binary | std::ios::trunc);
        copy.write(image.data(), static_cast<std::streamsize>(image.size()));
    }
    std::string replies;
    // The whole reply buffer is parsed again on each pass, so a count split across two receives is
    // summed once it is complete.
    while (AcknowledgedBytes(replies) < static_cast<long>(image.size())) {
        const std::string more = ReceiveSome(tcp.Fd(), kReplyWaitMs);
        if (more.empty()) return "Error at sending data: " + std::to_string(AcknowledgedBytes(replies)) + " of " +
                                 std::to_string(image.size()) + " bytes received";
        replies += more;
    }
    return "All Success!";
}

std::string SendToFtp(const TrialTarget& target) {
    sockaddr_in address;
    std::string failure;
    if (!Address(target, target.port, address, failure)) return "ftp: connect: " + failure;
    Socket control(Connect(address, target.connectWaitMs, failure));
    if (control.Fd() < 0) return "ftp: " + failure;

    std::string pending;
    std::string reply = FtpReply(control.Fd(), pending);
    if (reply.compare(0, 3, "220") != 0) return "ftp: no greeting";
    if (!FtpCommand(control.Fd(), pending, "USER " + target.ftpId, reply)) return "ftp: Connection reset by peer";
    if (reply.compare(0, 3, "331") == 0 &&
        !FtpCommand(control.Fd(), pending, "PASS " + target.ftpPassword, reply))
        return "ftp: Connection reset by peer";
    // A server answering USER with 230 skips PASS; a 530 gets a fixed text and any other code is
    // returned as the server wrote it.
    if (reply.compare(0, 3, "230") != 0) return reply.compare(0, 3, "530") == 0 ? "530 Login incorrect." : reply;

    if (!FtpCommand(control.Fd(), pending, "TYPE I", reply) ||
        !FtpCommand(control.Fd(), pending, "PASV", reply) || reply.compare(0, 3, "227") != 0)
        return "ftp: passive mode refused";
    unsigned h[4], p[2];
    const std::size_t open = reply.find('(');
    if (open == std::string::npos ||
        std::sscanf(reply.c_str() + open, "(%u,%u,%u,%u,%u,%u)", &h[0], &h[1], &h[2], &h[3], &p[0], &p[1]) != 6)
        return "ftp: bad passive reply";
    TrialTarget dataTarget = target;
    dataTarget.serverIp = std::to_string(h[0]) + "." + std::to_string(h[1]) + "." + std::to_string(h[2]) + "." +
                          std::to_string(h[3]);
    sockaddr_in dataAddress;
    if (!Address(dataTarget, static_cast<int>(p[0] * 256 + p[1]), dataAddress, failure)) return "ftp: " + failure;
    // Passive mode needs the data connection before STOR; a wait of 0 allows one attempt only.
    Socket data(Connect(dataAddress, 0, failure));
    if (data.Fd() < 0) return "ftp: data " + failure;

    if (!FtpCommand(control.Fd(), pending, std::string("STOR ") + kTestImageName, reply)) return "ftp: no reply";
    // A 1xx reply such as 150 means the server awaits the data; any other code ends the trial with
    // that reply.
    if (reply[0] != '1') return reply;  // e.g. 553 Permission Denied
    const bool sent = SendAll(data.Fd(), TestImageBytes());
    // Closing the data connection marks the end of the file, after which the server sends its
    // final 226 on the control connection.
    data.Close();  // the end of the upload
    reply = FtpReply(control.Fd(), pending);
    if (!sent || reply.compare(0, 3, "226") != 0) return "ftp: Error at sending data";
    FtpCommand(control.Fd(), pending, "QUIT", reply);
    return "All Success!";
}
