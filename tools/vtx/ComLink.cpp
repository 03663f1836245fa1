/*
 * Puts a pseudo-terminal in place of a COM port of a Wine prefix. Open creates the pty, makes both
 * ends raw and links <prefix>/dosdevices/comN to the slave path; Close undoes these steps and
 * restores any link Open moved aside. The transmitter reads and writes the master through Fd and
 * Write, while the open slave lets LineSettings read back what the PC set. Open calls Close first,
 * so one ComLink can be reopened on another number.
 */
#include "ComLink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool MakeRaw(int fd) {
    termios settings;
    if (tcgetattr(fd, &settings) != 0) return false;
    // cfmakeraw turns off echo, line editing and signal characters and sets 8 data bits with no
    // parity, so bytes pass through the pty unchanged.
    cfmakeraw(&settings);
    cfsetispeed(&settings, B38400);
    cfsetospeed(&settings, B38400);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

// A line the transmitter does not speak, so that settings read back later
// are known to come from the PC.
bool StartAwayFromDeviceSettings(int fd) {
    termios settings;
    if (tcgetattr(fd, &settings) != 0) return false;
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    settings.c_cflag |= CSTOPB;
    settings.c_iflag |= INPCK;
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

int BaudOf(speed_t speed) {
    switch (speed) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return -1;
    }
}

// The default also covers CS8, the remaining value of the CSIZE field.
int DataBitsOf(tcflag_t cflag) {
    switch (cflag & CSIZE) {
    case CS5: return 5;
    case CS6: return 6;
    case CS7: return 7;
    default: return 8;
    }
}

std::string LinkTarget(const std::string& link) {
    char target[512];
    // readlink adds no terminating NUL, so the returned length bounds the string; any failure,
    // such as the path not being a link, gives an empty string.
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    return length < 0 ? std::string() : std::string(target, static_cast<std::size_t>(length));
}

}  // namespace

bool ComLink::Open(const std::string& prefix, int comNumber, std::string& error) {
    Close();
    const std::string dosdevices = prefix + "/dosdevices";
    // Checking write access first turns a missing or read-only prefix into a clear message before
    // anything is created.
    if (access(dosdevices.c_str(), W_OK) != 0) {
        error = "no writable " + dosdevices;
        return false;
    }
    const std::string link = dosdevices + "/com" + std::to_string(comNumber);
    // Wine links the machine's own serial ports as COM ports too; such a
    // link is put aside while we stand in its place and restored afterwards.
    struct stat existing;
    if (lstat(link.c_str(), &existing) == 0) {
        const std::string aside = link + ".vtx-aside";
        // Only a symbolic link is moved aside, and only when no earlier .vtx-aside exists, so an
        // existing aside link is never overwritten.
        if (!S_ISLNK(existing.st_mode) || lstat(aside.c_str(), &existing) == 0 ||
            rename(link.c_str(), aside.c_str()) != 0) {
            error = link + " exists already (-> " + LinkTarget(link) + ")";
            return false;
        }
        // Known from here on, so that Close puts it back if the rest fails.
        asidePath_ = aside;
        linkPath_ = link;
    }

    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        error = std::string("pty: ") + std::strerror(errno);
        Close();
        return false;
    }
    // ptsname's result is copied at once, since its storage may be reused by a later call.
    slavePath_ = ptsname(master_);
    slave_ = open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0 || !MakeRaw(slave_) || !MakeRaw(master_) || !StartAwayFromDeviceSettings(slave_)) {
        error = "pty settings: " + std::string(std::strerror(errno));
        Close();
        return false;
    }
    // Set before symlink so that Close knows the link path whichever way this ends.
    linkPath_ = link;
    if (symlink(slavePath_.c_str(), link.c_str()) != 0) {
        error = "link " + link + ": " + std::strerror(errno);
        Close();
        return false;
    }
    comNumber_ = comNumber;
    return true;
}

void ComLink::Close() {
    // The target check leaves alone a comN link that no longer resolves to this pty.
    if (!linkPath_.empty() && LinkTarget(linkPath_) == slavePath_) unlink(linkPath_.c_str());
    if (!asidePath_.empty()) rename(asidePath_.c_str(), linkPath_.c_str());
    linkPath_.clear();
    asidePath_.clear();
    slavePath_.clear();
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
    slave_ = master_ = -1;
    comNumber_ = 0;
}

bool ComLink::Write(const std::string& bytes, int waitMs) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        pollfd p = {master_, POLLOUT, 0};
        // A poll result of 0 means the PC took nothing for waitMs; with waitMs below 0 no poll is
        // made and write blocks.
        if (waitMs >= 0 && poll(&p, 1, waitMs) <= 0) return false;
        const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ComLink::LineSettings() const {
    termios settings;
    if (slave_ < 0 || tcgetattr(slave_, &settings) != 0) return "unknown";
    // For example INPCK set with PARENB clear gives "checked", PARENB with PARODD gives "odd",
    // neither gives "none"; a speed outside the BaudOf table prints as baud=-1.
    const bool parity = (settings.c_cflag & PARENB) || (settings.c_iflag & INPCK);
    const char* parityText = !parity ? "none" : !(settings.c_cflag & PARENB) ? "checked"
                             : (settings.c_cflag & PARODD) ? "odd" : "even";
    return "baud=" + std::to_string(BaudOf(cfgetospeed(&settings))) +
           " data=" + std::to_string(DataBitsOf(settings.c_cflag)) + " parity=" + parityText +
           " stop=" + ((settings.c_cflag & CSTOPB) ? "2" : "1");
}
