// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/value_file.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravelin {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

ValueFile Fault(ValueFileFault fault) {
    return {fault, std::string()};
}

} // namespace

ValueFile LoadValueFile(const std::string& path) {
    // O_NONBLOCK: opening a FIFO or a device must not wait for its other end.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return Fault(ValueFileFault::kCannotOpen);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return Fault(ValueFileFault::kCannotRead);
    }
    if (!S_ISREG(status.st_mode)) {
        return Fault(ValueFileFault::kNotRegularFile);
    }
    if (status.st_size < 0 || ValueFileTooLarge(static_cast<std::uint64_t>(status.st_size))) {
        return Fault(ValueFileFault::kTooLarge);
    }
    // One byte more than the limit tells a file that grew since fstat.
    ValueFile loaded;
    loaded.bytes.resize(kMaxValueFileBytes + 1);
    std::size_t filled = 0;
    while (filled < loaded.bytes.size()) {
        const ssize_t got =
            ::read(file.get(), loaded.bytes.data() + filled, loaded.bytes.size() - filled);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fault(ValueFileFault::kCannotRead);
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > kMaxValueFileBytes) {
        return Fault(ValueFileFault::kTooLarge);
    }
    loaded.bytes.resize(filled);
    loaded.bytes.shrink_to_fit();
    return loaded;
}

} // namespace dravelin
