// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>
#include <variant>

// Reads a regular file (a link is followed) without ever waiting: the type
// is checked before the file is opened, and again on what was opened.
// Nothing for anything else, and for a file larger than 64 MiB, far beyond
// any profile, so that a stray link to a huge file cannot exhaust the memory.
std::optional<QByteArray> ReadRegularFile(const QByteArray& path);

// The file a save of the profile replaces, found before anything is
// written.
struct SaveTarget {
    QByteArray file;                   // the path itself, or the file its link leads to
    std::optional<QByteArray> content; // its bytes now; none when nothing is at the path
    struct stat info {};               // its status, when it exists
};

// Where a save of the profile at `path` goes: the path itself when nothing
// is there yet or a regular file is (whatever it holds), the regular file
// behind a link when that reads as a profile. Anything else is refused with
// the reason, the end of a sentence about the profile ("it is a FIFO",
// "it is a link that leads nowhere").
std::variant<SaveTarget, QString> FindSaveTarget(const QByteArray& path);
