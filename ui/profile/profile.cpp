// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/profile/profile.h"

#include "ui/profile/profile_text.h"
#include "ui/profile/save_target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace {

constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// Writable by this process, and not marked read-only: root may write a file
// without any write bit, but a read-only profile or folder is left alone.
bool IsWritable(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && (info.st_mode & kAnyWriteBit) != 0 &&
           ::access(path.constData(), W_OK) == 0;
}

// The folder itself or the nearest of its parents that exists; nothing when
// that is no folder or cannot be examined.
std::optional<QByteArray> NearestExistingFolder(QByteArray folder) {
    struct stat info {};
    while (::stat(folder.constData(), &info) != 0) {
        const qsizetype slash = folder.lastIndexOf('/');
        if (errno != ENOENT || slash < 0) {
            return std::nullopt;
        }
        folder.truncate(slash > 0 ? slash : 1);
    }
    return S_ISDIR(info.st_mode) ? std::optional<QByteArray>(folder) : std::nullopt;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += count;
    }
    return true;
}

// A save writes its temporary file in far less time than this; one that has
// not changed for longer is left over from a save that was killed.
constexpr std::time_t kLeftoverAge = 10;

// ".<name>.XXXXXX", the name mkostemp gives a temporary file of `name`.
bool IsTemporaryName(const QByteArray& entry, const QByteArray& name) {
    const qsizetype prefix = name.size() + 2;
    if (entry.size() != prefix + 6 || !entry.startsWith('.') || entry.mid(1, name.size()) != name ||
        entry.at(prefix - 1) != '.') {
        return false;
    }
    for (qsizetype i = prefix; i < entry.size(); ++i) {
        const char c = entry.at(i);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// Removes the temporary files of `name` in `folder` that a killed save left.
// A save running at the same time holds a lock on its file while it writes
// it, and has changed it moments ago; such a file is spared. Only this user's
// regular files are removed.
void RemoveLeftovers(const QByteArray& folder, const QByteArray& name) {
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(QByteArray(entry->d_name), name)) {
            continue;
        }
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            now - info.st_mtim.tv_sec < kLeftoverAge) {
            continue;
        }
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) == 0 && opened.st_ino == info.st_ino &&
            opened.st_dev == info.st_dev && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// Writes the bytes to a new file in the target's folder and renames it over
// the target, so that readers see either the old or the new file.
bool ReplaceAtomically(const QByteArray& target, const QByteArray& bytes, mode_t mode,
                       const struct stat* owner, QString* whyNot) {
    const QFileInfo info(QFile::decodeName(target));
    RemoveLeftovers(QFile::encodeName(info.absolutePath()), QFile::encodeName(info.fileName()));
    QByteArray temporary =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *whyNot = QStringLiteral("no temporary file could be made beside it (%1)")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Held until the file is renamed and closed: tells another save's
    // RemoveLeftovers that this file is being written.
    static_cast<void>(::flock(fd, LOCK_EX | LOCK_NB));
    bool written = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0;
    if (written && owner != nullptr && ::geteuid() == 0) {
        // Root keeps the owner of a file it rewrites; failing that is harmless.
        static_cast<void>(::fchown(fd, owner->st_uid, owner->st_gid));
    }
    written = written && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        *whyNot = QStringLiteral("it could not be written (%1)")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

// A regular file (no link) at `backup` with exactly the bytes of `path`: what
// a save that failed after making its backup leaves behind.
bool HoldsTheSameBytes(const QByteArray& backup, const QByteArray& path) {
    struct stat info {};
    if (::lstat(backup.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    const std::optional<QByteArray> kept = ReadRegularFile(backup);
    const std::optional<QByteArray> bytes = ReadRegularFile(path);
    return kept && bytes && *kept == *bytes;
}

// Keeps the file under the backup name without touching an existing backup;
// one that already holds the same bytes counts as made.
bool KeepBackup(const QByteArray& path, QString* whyNot) {
    const QByteArray backup = path + ".bak";
    const auto refuse = [&](const QString& why) {
        *whyNot = QStringLiteral("it is not a profile, and ") + why;
        return false;
    };
    const auto existing = [&] {
        return HoldsTheSameBytes(backup, path)
                   ? true
                   : refuse(QStringLiteral("its backup %1 already exists with other bytes")
                                .arg(QFile::decodeName(backup)));
    };
    if (::link(path.constData(), backup.constData()) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return existing();
    }
    // Some file systems have no hard links: copy, refusing an existing name.
    const std::optional<QByteArray> bytes = ReadRegularFile(path);
    if (!bytes) {
        return refuse(QStringLiteral("no backup could be made of it"));
    }
    const int fd = ::open(backup.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno == EEXIST ? existing()
                               : refuse(QStringLiteral("no backup could be made of it"));
    }
    const bool copied = WriteAll(fd, *bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !copied) {
        ::unlink(backup.constData());
        return refuse(QStringLiteral("no backup could be made of it"));
    }
    return true;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Makes the missing folders of a new profile, but none inside a read-only
// folder.
bool MakeMissingFolders(const QString& filePath, QString* whyNot) {
    const QString folder = QFileInfo(filePath).absolutePath();
    const std::optional<QByteArray> existing = NearestExistingFolder(QFile::encodeName(folder));
    if (!existing) {
        *whyNot = QStringLiteral("its folder cannot be made");
        return false;
    }
    if (!IsWritable(*existing)) {
        *whyNot = QStringLiteral("its folder cannot be made in the read-only folder %1")
                      .arg(QFile::decodeName(*existing));
        return false;
    }
    if (!QDir().mkpath(folder)) {
        *whyNot = QStringLiteral("its folder cannot be made");
        return false;
    }
    return true;
}

} // namespace

Profile::Profile(QString filePath) : m_filePath(std::move(filePath)) {}

int Profile::GetInt(const QString& section, const QString& entry, int fallback) const {
    const std::optional<QByteArray> bytes = ReadRegularFile(QFile::encodeName(m_filePath));
    if (!bytes || !profile_text::ReadsAsProfile(*bytes)) {
        return fallback;
    }
    return profile_text::ToInt(profile_text::FindEntry(*bytes, section, entry), fallback);
}

QMap<QString, QString> Profile::GetTexts(const QString& section, const QStringList& entries) const {
    QMap<QString, QString> texts;
    const std::optional<QByteArray> bytes = ReadRegularFile(QFile::encodeName(m_filePath));
    if (!bytes || !profile_text::ReadsAsProfile(*bytes)) {
        return texts;
    }
    for (const QString& entry : entries) {
        if (const std::optional<QString> text = profile_text::FindEntry(*bytes, section, entry)) {
            texts.insert(entry, *text);
        }
    }
    return texts;
}

bool Profile::WriteInt(const QString& section, const QString& entry, int value,
                       QString* whyNot) const {
    return WriteTexts({{section, entry, QByteArray::number(value)}}, whyNot);
}

bool Profile::WriteTexts(const TextEntries& entries, QString* whyNot) const {
    QString reason;
    const auto refuse = [&](const QString& why) {
        if (whyNot != nullptr) {
            *whyNot = why;
        }
        return false;
    };
    for (const auto& [section, entry, value] : entries) {
        if (value.contains('\n') || value.contains('\r') || value.contains('\0')) {
            return refuse(QStringLiteral("the value of %1 is not one line").arg(entry));
        }
    }
    const QByteArray path = QFile::encodeName(m_filePath);
    std::variant<SaveTarget, QString> found = FindSaveTarget(path);
    if (const QString* why = std::get_if<QString>(&found)) {
        return refuse(*why);
    }
    SaveTarget& saved = std::get<SaveTarget>(found);
    const QByteArray& target = saved.file;
    std::optional<QByteArray>& content = saved.content;
    if (!content && !MakeMissingFolders(m_filePath, &reason)) {
        return refuse(reason);
    }

    if (content && !IsWritable(target)) {
        return refuse(QStringLiteral("the file is read-only"));
    }
    if (!IsWritable(QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath()))) {
        return refuse(QStringLiteral("its folder is read-only"));
    }
    if (content && !profile_text::ReadsAsProfile(*content)) {
        // Only a regular file at the path itself gets here: FindSaveTarget
        // refuses a link to a file that is not a profile.
        if (!KeepBackup(path, &reason)) {
            return refuse(reason);
        }
        content = QByteArray();
    }

    QByteArray updated = content.value_or(QByteArray());
    for (const auto& [section, entry, value] : entries) {
        updated = profile_text::WithEntry(updated, section, entry, value);
    }
    const mode_t mode = content ? (saved.info.st_mode & 07777) : NewFileMode();
    if (!ReplaceAtomically(target, updated, mode, content ? &saved.info : nullptr, &reason)) {
        return refuse(reason);
    }
    return true;
}
