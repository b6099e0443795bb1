// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file: reading with a default, writing one entry in place, and
// what the file at the profile path may be instead of a profile: each case
// with the smallest file that shows it.

#include "ui/profile/profile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

class ProfileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void missingFileGivesTheDefault();
    void readsStoredText_data();
    void readsStoredText();
    void writesDecimalTextAndKeepsTheRest();
    void writesTextEntriesInOneReplace_data();
    void writesTextEntriesInOneReplace();
    void unwritableFileIsReported();
    void readsProfileFiles_data();
    void readsProfileFiles();
    void changesOnlyTheValue_data();
    void changesOnlyTheValue();
    void keepsANonProfileAsBackup_data();
    void keepsANonProfileAsBackup();
    void neverReplacesAnExistingBackup();
    void goesOnWhenTheBackupHoldsTheSameBytes_data();
    void goesOnWhenTheBackupHoldsTheSameBytes();
    void removesLeftoversOfAKilledSave_data();
    void removesLeftoversOfAKilledSave();
    void makesMissingFoldersOnlyInAWritableFolder_data();
    void makesMissingFoldersOnlyInAWritableFolder();
    void leavesAloneWhatIsNoProfile_data();
    void leavesAloneWhatIsNoProfile();
    void writesThroughALinkToAProfile();
    void twoWritersLeaveAValidFile();

private:
    void WriteFile(const QByteArray& content) const;
    QByteArray ReadFile() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void ProfileTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("Dravelin.INI"));
}

void ProfileTest::WriteFile(const QByteArray& content) const {
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ProfileTest::ReadFile() const {
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProfileTest::missingFileGivesTheDefault() {
    const Profile profile(m_path);
    QCOMPARE(profile.GetInt("Setting", "Series", 0), 0);
    QCOMPARE(profile.GetInt("Setting", "Series", 4), 4);
}

void ProfileTest::readsStoredText_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("value");
    QTest::newRow("index") << QByteArray("[Setting]\nSeries=6\n") << 6;
    QTest::newRow("no selection") << QByteArray("[Setting]\nSeries=-1\n") << -1;
    QTest::newRow("beyond the list") << QByteArray("[Setting]\nSeries=7\n") << 7;
    QTest::newRow("not an integer") << QByteArray("[Setting]\nSeries=abc\n") << 0;
    QTest::newRow("other entry only") << QByteArray("[Setting]\nOther=3\n") << 2;
    QTest::newRow("other section only") << QByteArray("[Other]\nSeries=3\n") << 2;
}

void ProfileTest::readsStoredText() {
    QFETCH(QByteArray, content);
    QFETCH(int, value);
    WriteFile(content);
    // 2 is the default here, so a missing entry shows as 2 and a bad one as 0.
    QCOMPARE(Profile(m_path).GetInt("Setting", "Series", 2), value);
}

void ProfileTest::writesDecimalTextAndKeepsTheRest() {
    WriteFile("[Other]\nKeep=yes\n\n[Setting]\nSeries=1\nMore=2\n");
    const Profile profile(m_path);
    QVERIFY(profile.WriteInt("Setting", "Series", -1));
    const QByteArray content = ReadFile();
    QVERIFY2(content.contains("Series=-1"), content.constData());
    QVERIFY2(content.contains("Keep=yes"), content.constData());
    QVERIFY2(content.contains("More=2"), content.constData());
    QCOMPARE(profile.GetInt("Setting", "Series", 0), -1);
}

// Text entries of several sections in one save: each value in place, the
// rest byte for byte; a value that is not one line refuses the whole save.
void ProfileTest::writesTextEntriesInOneReplace_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("secondValue");
    QTest::addColumn<QByteArray>("after"); // empty: refused, the file as before
    QTest::newRow("new file") << QByteArray() << QByteArray("x%20y")
                              << QByteArray("[A]\nu1=12\n[B]\nu1=x%20y\n");
    QTest::newRow("entries in place, CR LF, comments kept")
        << QByteArray("; c\r\n[B]\r\nu1 = old \r\n[A]\r\nkeep=1\r\nU1=0\r\n") << QByteArray("v")
        << QByteArray("; c\r\n[B]\r\nu1 = v \r\n[A]\r\nkeep=1\r\nU1=12\r\n");
    QTest::newRow("line end in a value")
        << QByteArray("[A]\nu1=0\n") << QByteArray("a\nb") << QByteArray();
    QTest::newRow("NUL in a value")
        << QByteArray("[A]\nu1=0\n") << QByteArray("a\0b", 3) << QByteArray();
}

void ProfileTest::writesTextEntriesInOneReplace() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, secondValue);
    QFETCH(QByteArray, after);
    if (!before.isEmpty()) {
        WriteFile(before);
    }
    const Profile profile(m_path);
    QString whyNot;
    const bool written =
        profile.WriteTexts({{"A", "u1", QByteArray("12")}, {"B", "u1", secondValue}}, &whyNot);
    QCOMPARE(written, !after.isEmpty());
    QCOMPARE(ReadFile(), after.isEmpty() ? before : after);
    if (written) {
        QCOMPARE(profile.GetTexts("b", {"U1", "missing"}),
                 (QMap<QString, QString>{{"U1", QString::fromUtf8(secondValue)}}));
    } else {
        QVERIFY(whyNot.contains("u1"));
    }
}

void ProfileTest::unwritableFileIsReported() {
    // A directory where the file should be cannot be written, even by root.
    QVERIFY(QDir().mkpath(m_path));
    QVERIFY(!Profile(m_path).WriteInt("Setting", "Series", 3));
}

namespace {

// 2,000 bytes that are no text: a fixed pseudo-random sequence.
QByteArray BinaryBytes() {
    QByteArray bytes;
    quint32 state = 12345;
    for (int i = 0; i < 2000; ++i) {
        state = state * 1103515245U + 12345U;
        bytes.append(static_cast<char>(state >> 24));
    }
    return bytes;
}

QByteArray Utf16WithBom(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// A profile of about 10 MB: comments, then the entry at the very end.
QByteArray LargeProfile(const QByteArray& series) {
    QByteArray bytes;
    const QByteArray comment("; a comment line of forty bytes, padded.\n");
    bytes.reserve(10 * 1024 * 1024 + 64);
    while (bytes.size() < 10 * 1024 * 1024) {
        bytes.append(comment);
    }
    return bytes + "[Setting]\nSeries=" + series + "\n";
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every entry below `dir`: its name, its type, a link's target and a file's
// bytes, so that a comparison shows whether anything at all was touched.
QStringList Snapshot(const QString& dir) {
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray name = QFile::encodeName(path);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0) {
            entries << path + QStringLiteral(" vanished");
            continue;
        }
        QString entry = path + QStringLiteral(" mode ") + QString::number(info.st_mode, 8);
        if (S_ISLNK(info.st_mode)) {
            entry += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
        } else if (S_ISREG(info.st_mode)) {
            // The same inode, size and time, and for small files the bytes.
            entry += QStringLiteral(" inode %1 size %2 mtime %3.%4")
                         .arg(info.st_ino)
                         .arg(info.st_size)
                         .arg(info.st_mtim.tv_sec)
                         .arg(info.st_mtim.tv_nsec);
            if (info.st_size < 1024 * 1024) {
                entry += QStringLiteral(" bytes ") + QString::fromLatin1(ReadBytes(path).toHex());
            }
        }
        entries << entry;
    }
    entries.sort();
    return entries;
}

} // namespace

void ProfileTest::readsProfileFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("value");
    // 2 is the default here, as above.
    QTest::newRow("empty") << QByteArray() << 2;
    QTest::newRow("binary") << BinaryBytes() << 2;
    QTest::newRow("UTF-16 with BOM") << Utf16WithBom("[Setting]\r\nSeries=6\r\n") << 2;
    QTest::newRow("NUL byte") << QByteArray("[Setting]\nSeries=6\n\0", 21) << 2;
    QTest::newRow("text that is no INI") << QByteArray("Series 6\n") << 2;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF[Setting]\nSeries=6\n") << 6;
    QTest::newRow("CR LF") << QByteArray("[Setting]\r\nSeries=5\r\n") << 5;
    QTest::newRow("no final line end") << QByteArray("[Setting]\nSeries=5") << 5;
    QTest::newRow("lower case") << QByteArray("[setting]\nseries=4\n") << 4;
    QTest::newRow("blanks around names and value")
        << QByteArray("[ Setting ]\n\t Series =  3 \n") << 3;
    QTest::newRow("quoted value") << QByteArray("[Setting]\nSeries=\"3\"\n") << 3;
    QTest::newRow("comma in the value") << QByteArray("[Setting]\nSeries=3, 4\n") << 0;
    QTest::newRow("key with blank and comma")
        << QByteArray("[Setting]\nSeries old, 1=5\nSeries=1\n") << 1;
    QTest::newRow("comments") << QByteArray("; Series=5\n# x\n[Setting]\n;Series=5\nSeries=1\n")
                              << 1;
    QTest::newRow("duplicate sections")
        << QByteArray("[Setting]\nOther=1\n[Setting]\nSeries=5\n[Setting]\nSeries=6\n") << 5;
    QTest::newRow("duplicate keys") << QByteArray("[Setting]\nSeries=5\nSeries=6\n") << 5;
    QTest::newRow("10 MB") << LargeProfile("4") << 4;
}

void ProfileTest::readsProfileFiles() {
    QFETCH(QByteArray, content);
    QFETCH(int, value);
    WriteFile(content);
    QCOMPARE(Profile(m_path).GetInt("Setting", "Series", 2), value);
}

void ProfileTest::changesOnlyTheValue_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray fresh("[Setting]\nSeries=3\n");
    QTest::newRow("missing") << false << QByteArray() << fresh;
    QTest::newRow("empty") << true << QByteArray() << fresh;
    QTest::newRow("comment, order and other sections")
        << true << QByteArray("; my note\n[Zeta]\nB=1\nA=2\n\n[Setting]\nSeries=1\n[Alpha]\nC=3\n")
        << QByteArray("; my note\n[Zeta]\nB=1\nA=2\n\n[Setting]\nSeries=3\n[Alpha]\nC=3\n");
    QTest::newRow("CR LF") << true << QByteArray("[Setting]\r\nSeries=1\r\n[Z]\r\nk=v\r\n")
                           << QByteArray("[Setting]\r\nSeries=3\r\n[Z]\r\nk=v\r\n");
    QTest::newRow("CR LF, entry added") << true << QByteArray("[Setting]\r\nOther=1\r\n")
                                        << QByteArray("[Setting]\r\nOther=1\r\nSeries=3\r\n");
    QTest::newRow("no final line end")
        << true << QByteArray("[Setting]\nSeries=1") << QByteArray("[Setting]\nSeries=3");
    QTest::newRow("lower case") << true << QByteArray("[setting]\nseries=12345\n")
                                << QByteArray("[setting]\nseries=3\n");
    QTest::newRow("blanks kept") << true << QByteArray("[Setting]\n  Series =  -1  \n")
                                 << QByteArray("[Setting]\n  Series =  3  \n");
    QTest::newRow("empty value") << true << QByteArray("[Setting]\nSeries=\n")
                                 << QByteArray("[Setting]\nSeries=3\n");
    QTest::newRow("entry missing") << true << QByteArray("[Setting]\nOther=1\n\n[Next]\nx=1\n")
                                   << QByteArray("[Setting]\nOther=1\nSeries=3\n\n[Next]\nx=1\n");
    QTest::newRow("section missing")
        << true << QByteArray("[Other]\nx=1") << QByteArray("[Other]\nx=1\n[Setting]\nSeries=3\n");
    QTest::newRow("duplicate sections and keys")
        << true << QByteArray("[Setting]\nA=1\n[Setting]\nSeries=1\nSeries=2\n")
        << QByteArray("[Setting]\nA=1\n[Setting]\nSeries=3\nSeries=2\n");
    QTest::newRow("UTF-8 with BOM") << true << QByteArray("\xEF\xBB\xBF[Setting]\nSeries=1\n")
                                    << QByteArray("\xEF\xBB\xBF[Setting]\nSeries=3\n");
    QTest::newRow("10 MB") << true << LargeProfile("1") << LargeProfile("3");
}

void ProfileTest::changesOnlyTheValue() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    if (exists) {
        WriteFile(before);
    }
    const Profile profile(m_path);
    QString whyNot;
    QVERIFY2(profile.WriteInt("Setting", "Series", 3, &whyNot), qPrintable(whyNot));
    QCOMPARE(ReadFile(), after);
    QCOMPARE(profile.GetInt("Setting", "Series", 0), 3);
    // Nothing else is left in the folder: no temporary file, no backup.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Dravelin.INI")});
}

void ProfileTest::keepsANonProfileAsBackup_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("binary") << BinaryBytes();
    QTest::newRow("UTF-16 with BOM") << Utf16WithBom("[Setting]\r\nSeries=6\r\n");
    QTest::newRow("text that is no INI") << QByteArray("root:x:0:0:root:/root:/bin/bash\n");
}

void ProfileTest::keepsANonProfileAsBackup() {
    QFETCH(QByteArray, content);
    WriteFile(content);
    QVERIFY(Profile(m_path).WriteInt("Setting", "Series", 3));
    QCOMPARE(ReadFile(), QByteArray("[Setting]\nSeries=3\n"));
    QCOMPARE(ReadBytes(m_path + QStringLiteral(".bak")), content);
}

void ProfileTest::neverReplacesAnExistingBackup() {
    const QByteArray content = BinaryBytes();
    WriteFile(content);
    QFile backup(m_path + QStringLiteral(".bak"));
    QVERIFY(backup.open(QIODevice::WriteOnly));
    backup.write("older backup\n");
    backup.close();
    QString whyNot;
    QVERIFY(!Profile(m_path).WriteInt("Setting", "Series", 3, &whyNot));
    QVERIFY2(whyNot.contains(QStringLiteral("backup")), qPrintable(whyNot));
    QCOMPARE(ReadFile(), content);
    QCOMPARE(ReadBytes(backup.fileName()), QByteArray("older backup\n"));
}

enum class Backup { HardLink, Copy, LinkToTheProfile, OtherBytes };
Q_DECLARE_METATYPE(Backup)

void ProfileTest::goesOnWhenTheBackupHoldsTheSameBytes_data() {
    QTest::addColumn<Backup>("backup");
    QTest::addColumn<bool>("saved");
    // What a save that failed after its backup leaves (say, on a full disk).
    QTest::newRow("hard link to the file") << Backup::HardLink << true;
    QTest::newRow("copy of the file") << Backup::Copy << true;
    // A link would show the new bytes once the file is replaced: no backup.
    QTest::newRow("symbolic link to the file") << Backup::LinkToTheProfile << false;
    QTest::newRow("the file and one byte more") << Backup::OtherBytes << false;
}

void ProfileTest::goesOnWhenTheBackupHoldsTheSameBytes() {
    QFETCH(Backup, backup);
    QFETCH(bool, saved);
    const QByteArray content = BinaryBytes();
    WriteFile(content);
    const QString backupPath = m_path + QStringLiteral(".bak");
    switch (backup) {
    case Backup::HardLink:
        QCOMPARE(::link(QFile::encodeName(m_path).constData(),
                        QFile::encodeName(backupPath).constData()),
                 0);
        break;
    case Backup::Copy:
        QVERIFY(QFile::copy(m_path, backupPath));
        break;
    case Backup::LinkToTheProfile:
        QVERIFY(QFile::link(QStringLiteral("Dravelin.INI"), backupPath));
        break;
    case Backup::OtherBytes: {
        QFile file(backupPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content + "x");
        break;
    }
    }
    const QStringList before = Snapshot(m_dir->path());

    QString whyNot;
    QCOMPARE(Profile(m_path).WriteInt("Setting", "Series", 3, &whyNot), saved);
    if (saved) {
        QCOMPARE(ReadFile(), QByteArray("[Setting]\nSeries=3\n"));
        QCOMPARE(ReadBytes(backupPath), content);
    } else {
        QVERIFY2(whyNot.contains(QStringLiteral("backup")), qPrintable(whyNot));
        QCOMPARE(Snapshot(m_dir->path()), before);
    }
}

enum class Leftover { File, Folder, Link };
Q_DECLARE_METATYPE(Leftover)

void ProfileTest::removesLeftoversOfAKilledSave_data() {
    // A save writes ".Dravelin.INI.XXXXXX" (six letters or digits) beside the
    // profile and renames it over the profile; a kill in between leaves it.
    // The next save removes such files, relying on two things to spare a save
    // that runs at the same time: a save holds a lock (flock) on its temporary
    // file while it writes it, and it writes it within a few seconds.
    QTest::addColumn<QString>("name");
    QTest::addColumn<Leftover>("kind");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("removed");
    const QString name = QStringLiteral(".Dravelin.INI.a1B2c3");
    QTest::newRow("leftover of an hour ago")
        << name << Leftover::File << 3600 << false << false << true;
    QTest::newRow("leftover of a minute ago")
        << name << Leftover::File << 60 << false << false << true;
    QTest::newRow("written just now") << name << Leftover::File << 0 << false << false << false;
    QTest::newRow("old, but locked by a save")
        << name << Leftover::File << 3600 << true << false << false;
    QTest::newRow("another user's") << name << Leftover::File << 3600 << false << true << false;
    QTest::newRow("a folder") << name << Leftover::Folder << 3600 << false << false << false;
    QTest::newRow("a symbolic link") << name << Leftover::Link << 3600 << false << false << false;
    const auto otherName = [&](const char* tag, const char* fileName) {
        QTest::newRow(tag) << QString::fromLatin1(fileName) << Leftover::File << 3600 << false
                           << false << false;
    };
    otherName("five characters", ".Dravelin.INI.a1B2c");
    otherName("seven characters", ".Dravelin.INI.a1B2c3d");
    otherName("a dash among them", ".Dravelin.INI.a1-2c3");
    otherName("not hidden", "Dravelin.INI.a1B2c3");
    otherName("another file's", ".Other.INI.a1B2c3");
    otherName("the backup's", ".Dravelin.INI.bak.a1B2c3");
}

void ProfileTest::removesLeftoversOfAKilledSave() {
    QFETCH(QString, name);
    QFETCH(Leftover, kind);
    QFETCH(int, ageSeconds);
    QFETCH(bool, locked);
    QFETCH(bool, otherOwner);
    QFETCH(bool, removed);
    WriteFile("[Setting]\nSeries=1\n");
    const QString leftover = m_dir->filePath(name);
    const QByteArray leftoverPath = QFile::encodeName(leftover);
    const QString other = m_dir->filePath(QStringLiteral("other"));
    QFile file(kind == Leftover::Link ? other : leftover);
    switch (kind) {
    case Leftover::Folder:
        QVERIFY(QDir().mkpath(leftover));
        break;
    case Leftover::Link:
        QVERIFY(QFile::link(QStringLiteral("other"), leftover));
        [[fallthrough]];
    case Leftover::File:
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write("[Setting]\nSeries=");
        file.flush();
        break;
    }
    if (otherOwner && ::chown(leftoverPath.constData(), 4242, 4242) != 0) {
        QSKIP("giving a file to another user needs root");
    }
    if (locked) {
        // Another open file: its lock stands against the save's own.
        QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
    }
    const timespec when[2] = {{std::time(nullptr) - ageSeconds, 0},
                              {std::time(nullptr) - ageSeconds, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, leftoverPath.constData(), when, AT_SYMLINK_NOFOLLOW), 0);

    QString whyNot;
    QVERIFY2(Profile(m_path).WriteInt("Setting", "Series", 3, &whyNot), qPrintable(whyNot));
    QCOMPARE(ReadFile(), QByteArray("[Setting]\nSeries=3\n"));
    struct stat info {};
    QCOMPARE(::lstat(leftoverPath.constData(), &info) != 0, removed);
    if (kind == Leftover::Link) {
        QCOMPARE(ReadBytes(other), QByteArray("[Setting]\nSeries="));
    }
}

void ProfileTest::makesMissingFoldersOnlyInAWritableFolder_data() {
    QTest::addColumn<QString>("missing"); // the folders below the temporary one
    QTest::addColumn<bool>("writable");
    QTest::newRow("one, in a writable folder") << "config/Dravelin" << true;
    QTest::newRow("two, in a writable folder") << "home/config/Dravelin" << true;
    // Root may write into any folder; a read-only one is left alone all the same.
    QTest::newRow("one, in a read-only folder") << "config/Dravelin" << false;
    QTest::newRow("two, in a read-only folder") << "home/config/Dravelin" << false;
}

void ProfileTest::makesMissingFoldersOnlyInAWritableFolder() {
    QFETCH(QString, missing);
    QFETCH(bool, writable);
    const QString path = m_dir->filePath(missing + QStringLiteral("/Dravelin.INI"));
    const QByteArray top = QFile::encodeName(m_dir->path());
    QCOMPARE(::chmod(top.constData(), writable ? 0700 : 0555), 0);
    QString whyNot;
    const bool written = Profile(path).WriteInt("Setting", "Series", 3, &whyNot);
    const QStringList after = Snapshot(m_dir->path());
    ::chmod(top.constData(), 0700);

    QCOMPARE(written, writable);
    if (writable) {
        QCOMPARE(ReadBytes(path), QByteArray("[Setting]\nSeries=3\n"));
    } else {
        QVERIFY2(whyNot.contains(QStringLiteral("read-only")), qPrintable(whyNot));
        QCOMPARE(after, QStringList());
    }
}

enum class AtPath {
    Folder,
    Fifo,
    Device,
    LinkToDevice,
    LinkToFifo,
    LinkToFolder,
    LinkToNonProfile,
    DanglingLink,
    ReadOnlyFile,
    ReadOnlyFolder,
    HugeFile
};
Q_DECLARE_METATYPE(AtPath)

void ProfileTest::leavesAloneWhatIsNoProfile_data() {
    QTest::addColumn<AtPath>("atPath");
    QTest::addColumn<QString>("reason"); // a word of the sentence that says why
    QTest::newRow("folder") << AtPath::Folder << "folder";
    QTest::newRow("FIFO") << AtPath::Fifo << "FIFO";
    QTest::newRow("device") << AtPath::Device << "device";
    QTest::newRow("link to a device") << AtPath::LinkToDevice << "device";
    QTest::newRow("link to a FIFO") << AtPath::LinkToFifo << "FIFO";
    QTest::newRow("link to a folder") << AtPath::LinkToFolder << "folder";
    QTest::newRow("link to a file that is no profile")
        << AtPath::LinkToNonProfile << "not a profile";
    QTest::newRow("dangling link") << AtPath::DanglingLink << "nowhere";
    QTest::newRow("read-only file") << AtPath::ReadOnlyFile << "read-only";
    QTest::newRow("read-only folder") << AtPath::ReadOnlyFolder << "read-only";
    QTest::newRow("file beyond 64 MiB") << AtPath::HugeFile << "larger";
}

void ProfileTest::leavesAloneWhatIsNoProfile() {
    QFETCH(AtPath, atPath);
    QFETCH(QString, reason);
    const QString other = m_dir->filePath(QStringLiteral("other"));
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray otherPath = QFile::encodeName(other);
    const auto makeDevice = [](const QByteArray& where) {
        // A copy of /dev/null's device numbers; only root may make one.
        if (::mknod(where.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            QSKIP("making a device file needs root");
        }
    };
    switch (atPath) {
    case AtPath::Folder:
        QVERIFY(QDir().mkpath(m_path));
        break;
    case AtPath::Fifo:
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        break;
    case AtPath::Device:
        makeDevice(path);
        break;
    case AtPath::LinkToDevice:
        makeDevice(otherPath);
        QVERIFY(QFile::link(other, m_path));
        break;
    case AtPath::LinkToFifo:
        QCOMPARE(::mkfifo(otherPath.constData(), 0600), 0);
        QVERIFY(QFile::link(other, m_path));
        break;
    case AtPath::LinkToFolder:
        QVERIFY(QDir().mkpath(other));
        QVERIFY(QFile::link(other, m_path));
        break;
    case AtPath::LinkToNonProfile: {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("root:x:0:0:root:/root:/bin/bash\n");
        file.close();
        QVERIFY(QFile::link(other, m_path));
        break;
    }
    case AtPath::DanglingLink:
        QVERIFY(QFile::link(other, m_path));
        break;
    case AtPath::ReadOnlyFile:
        WriteFile("[Setting]\nSeries=1\n");
        QCOMPARE(::chmod(path.constData(), 0444), 0);
        break;
    case AtPath::HugeFile:
        // Sparse: it takes no room on the disk.
        WriteFile("[Setting]\nSeries=1\n");
        QCOMPARE(::truncate(path.constData(), off_t{65} * 1024 * 1024), 0);
        break;
    case AtPath::ReadOnlyFolder:
        WriteFile("[Setting]\nSeries=1\n");
        QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0555), 0);
        break;
    }
    const QStringList before = Snapshot(m_dir->path());

    const Profile profile(m_path);
    // Reading never waits and takes anything but a profile for a missing one.
    const int expectedRead =
        atPath == AtPath::ReadOnlyFile || atPath == AtPath::ReadOnlyFolder ? 1 : 2;
    QCOMPARE(profile.GetInt("Setting", "Series", 2), expectedRead);
    QString whyNot;
    const bool written = profile.WriteInt("Setting", "Series", 3, &whyNot);
    ::chmod(QFile::encodeName(m_dir->path()).constData(), 0700);

    QVERIFY(!written);
    QVERIFY2(whyNot.contains(reason), qPrintable(whyNot));
    QCOMPARE(Snapshot(m_dir->path()), before);
}

void ProfileTest::writesThroughALinkToAProfile() {
    // The profile lives in another folder; the link stays a link.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("real")));
    const QString target = m_dir->filePath(QStringLiteral("real/Dravelin.INI"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("; mine\r\n[Setting]\r\nSeries=1\r\n");
    file.close();
    QVERIFY(QFile::link(QStringLiteral("real/Dravelin.INI"), m_path));

    const Profile profile(m_path);
    QCOMPARE(profile.GetInt("Setting", "Series", 0), 1);
    QVERIFY(profile.WriteInt("Setting", "Series", 5));
    QCOMPARE(QFile::symLinkTarget(m_path), QFileInfo(target).absoluteFilePath());
    QCOMPARE(ReadBytes(target), QByteArray("; mine\r\n[Setting]\r\nSeries=5\r\n"));
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Dravelin.INI")});
    QVERIFY(!QFile::exists(m_path + QStringLiteral(".bak")));
}

void ProfileTest::twoWritersLeaveAValidFile() {
    // Two programs closing at the same moment, many times over, while a third
    // reads: every read sees one of the two values and the rest untouched.
    const QByteArray rest("; note\n[Other]\nKeep=1\n");
    WriteFile(rest + "[Setting]\nSeries=1\n");
    std::atomic<bool> done = false;
    // Neither takes the other's temporary file for a leftover: every save
    // succeeds.
    std::atomic<int> failedWrites = 0;
    const auto writer = [this, &failedWrites](int value) {
        const Profile profile(m_path);
        for (int i = 0; i < 200; ++i) {
            if (!profile.WriteInt("Setting", "Series", value)) {
                ++failedWrites;
            }
        }
    };
    std::thread first(writer, 4);
    std::thread second(writer, 5);
    std::atomic<int> badReads = 0;
    std::thread reader([&] {
        while (!done) {
            const QByteArray now = ReadBytes(m_path);
            if (now != rest + "[Setting]\nSeries=1\n" && now != rest + "[Setting]\nSeries=4\n" &&
                now != rest + "[Setting]\nSeries=5\n") {
                ++badReads;
            }
        }
    });
    first.join();
    second.join();
    done = true;
    reader.join();
    QCOMPARE(badReads.load(), 0);
    QCOMPARE(failedWrites.load(), 0);
    const QByteArray last = ReadFile();
    QVERIFY2(last == rest + "[Setting]\nSeries=4\n" || last == rest + "[Setting]\nSeries=5\n",
             last.constData());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Dravelin.INI")});
}

QTEST_GUILESS_MAIN(ProfileTest)
#include "profile_test.moc"
