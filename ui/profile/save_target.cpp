// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/profile/save_target.h"

#include "ui/profile/profile_text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr off_t kLargestProfile = off_t{64} * 1024 * 1024;

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// A link: only to a regular file that reads as a profile, which is then the
// file replaced.
std::variant<SaveTarget, QString> BehindTheLink(const QByteArray& path) {
    SaveTarget target;
    if (::stat(path.constData(), &target.info) != 0) {
        return QStringLiteral("it is a link that leads nowhere");
    }
    if (!S_ISREG(target.info.st_mode)) {
        return QStringLiteral("it is a link to %1").arg(KindOf(target.info.st_mode));
    }
    char* resolved = ::realpath(path.constData(), nullptr);
    if (resolved == nullptr) {
        return QStringLiteral("the link cannot be followed");
    }
    target.file = resolved;
    std::free(resolved);
    target.content = ReadRegularFile(target.file);
    if (!target.content) {
        return QStringLiteral("the file behind the link cannot be read");
    }
    if (!profile_text::ReadsAsProfile(*target.content)) {
        return QStringLiteral("it is a link to a file that is not a profile");
    }
    return target;
}

} // namespace

std::optional<QByteArray> ReadRegularFile(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > kLargestProfile) {
        return std::nullopt;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    QByteArray bytes;
    bool complete = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    while (complete && bytes.size() <= kLargestProfile) {
        char buffer[65536];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, count);
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            complete = false;
        }
    }
    ::close(fd);
    return complete && bytes.size() <= kLargestProfile ? std::optional<QByteArray>(bytes)
                                                       : std::nullopt;
}

std::variant<SaveTarget, QString> FindSaveTarget(const QByteArray& path) {
    SaveTarget target;
    target.file = path;
    struct stat atPath {};
    if (::lstat(path.constData(), &atPath) != 0) {
        if (errno != ENOENT) {
            return QStringLiteral("it cannot be examined (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        }
        return target; // nothing there yet: a new file
    }
    if (S_ISLNK(atPath.st_mode)) {
        return BehindTheLink(path);
    }
    if (!S_ISREG(atPath.st_mode)) {
        return QStringLiteral("it is %1").arg(KindOf(atPath.st_mode));
    }
    target.info = atPath;
    target.content = ReadRegularFile(path);
    if (!target.content) {
        return QStringLiteral("it cannot be read, or is larger than a profile can be");
    }
    return target;
}
