// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// An INI file of sections and entries: the application profile (integer
// entries), and files of the same kind beside it that hold text entries.
// The only class that touches the file; everything else asks it.
//
// Reading opens only a regular file (or a link to one) and never waits: a
// folder, FIFO or device at the path, or bytes that do not read as a profile
// (see ui/profile/profile_text.h), count as a missing profile; so does a
// file larger than 64 MiB, which is then also never replaced.
//
// Writing changes the value of one entry and keeps every other byte. It
// writes a temporary file beside the profile and renames it over the
// profile, so a reader sees the old file or the new one, never a part. It
// writes only regular files:
// - a link is followed only to a regular file that reads as a profile; that
//   file is then replaced in its own folder and the link stays a link;
// - a regular file at the path that does not read as a profile is kept as
//   "<name>.bak" first (an existing backup is never overwritten; one that
//   holds exactly the file's bytes, as a failed save leaves it, counts as
//   made);
// - a folder, FIFO or device at the path, a link to anything but a profile,
//   a dangling link, and a read-only file or folder are left alone; missing
//   folders are made only inside a folder that is not read-only.
// Temporary files that a killed save left beside the file are removed by
// the next save; one that another save is writing at that moment is not.
class Profile {
public:
    explicit Profile(QString filePath);

    // The entry's value; `fallback` when the file or the entry is missing, 0
    // when the stored text is no integer.
    int GetInt(const QString& section, const QString& entry, int fallback) const;

    // Writes the value as decimal text and keeps the rest of the file; false
    // when nothing was written, with the reason in `whyNot` (one sentence).
    bool WriteInt(const QString& section, const QString& entry, int value,
                  QString* whyNot = nullptr) const;

    // The texts of those of `entries` that `section` holds (after "=", blanks
    // around them removed); none for a missing file or one that is no profile.
    QMap<QString, QString> GetTexts(const QString& section, const QStringList& entries) const;

    // Writes every entry's value in one replace of the file and keeps the
    // rest of it, as WriteInt does. A value is one line: one holding a line
    // end or a NUL byte is refused before anything is written.
    struct TextEntry {
        QString section;
        QString entry;
        QByteArray value;
    };
    using TextEntries = QList<TextEntry>;
    bool WriteTexts(const TextEntries& entries, QString* whyNot = nullptr) const;

    const QString& FilePath() const { return m_filePath; }

private:
    QString m_filePath;
};
