// SPDX-License-Identifier: GPL-3.0-or-later
// Which file a save of the profile replaces, for each kind of thing at the
// profile's path: the smallest file system that shows it.

#include "ui/profile/save_target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

// Drives FindSaveTarget through a table: each row names a kind of thing, Make builds it inside a
// fresh temporary folder, and the answer is compared with the row's expectation. The answer holds
// either a SaveTarget (file, content, stat data) or a QString with the reason for refusing. The
// two paths are members because Make reads them and may move the profile's path, so they must be
// set before Make runs and read again after it.
enum class AtPath {
    Nothing,
    Profile,
    NotAProfile,
    HugeFile,
    Folder,
    Fifo,
    LinkToProfile,
    LinkToNotAProfile,
    LinkToFolder,
    DanglingLink,
    UnderAFile,
};
// QTest keeps table cells by meta type; addColumn and QFETCH need one for the enum.
Q_DECLARE_METATYPE(AtPath)

class SaveTargetTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheFileOrSaysWhyNot_data();
    void findsTheFileOrSaysWhyNot();

private:
    void Make(AtPath atPath);
    void WriteFile(const QString& path, const QByteArray& content);

    // Replaced at the start of each row, which deletes the previous row's folder with everything
    // in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;  // the profile's path
    QString m_other; // what a link at the path leads to
};

// The file is closed when `file` goes out of scope, so the bytes are on hand for whoever opens or
// truncates the path next.
void SaveTargetTest::WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void SaveTargetTest::Make(AtPath atPath) {
    // Encoded for the POSIX calls below, before UnderAFile changes m_path.
    const QByteArray path = QFile::encodeName(m_path);
    switch (atPath) {
    case AtPath::Nothing:
        break;
    case AtPath::Profile:
        WriteFile(m_path, "[Setting]\nSeries=1\n");
        break;
    case AtPath::NotAProfile:
        WriteFile(m_path, "root:x:0:0:root:/root:/bin/bash\n");
        break;
    case AtPath::HugeFile:
        // Sparse: it takes no room on the disk.
        WriteFile(m_path, "[Setting]\nSeries=1\n");
        // Lengthens the file to 65 * 1,048,576 = 68,157,440 bytes, just past 64 MiB. It still
        // starts as a profile does, so only its size sets it apart from the Profile case.
        QCOMPARE(::truncate(path.constData(), off_t{65} * 1024 * 1024), 0);
        break;
    case AtPath::Folder:
        QVERIFY(QDir().mkpath(m_path));
        break;
    case AtPath::Fifo:
        // Nobody opens the other end, so a plain blocking open for reading would hang the test
        // instead of failing it.
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        break;
    case AtPath::LinkToProfile:
        WriteFile(m_other, "[Setting]\nSeries=1\n");
        // The first argument is what the link leads to, the second is the link itself.
        QVERIFY(QFile::link(m_other, m_path));
        break;
    case AtPath::LinkToNotAProfile:
        WriteFile(m_other, "root:x:0:0:root:/root:/bin/bash\n");
        QVERIFY(QFile::link(m_other, m_path));
        break;
    case AtPath::LinkToFolder:
        QVERIFY(QDir().mkpath(m_other));
        QVERIFY(QFile::link(m_other, m_path));
        break;
    case AtPath::DanglingLink:
        // m_other is never created in this case; making a symbolic link does not need its target
        // to exist.
        QVERIFY(QFile::link(m_other, m_path));
        break;
    case AtPath::UnderAFile:
        // The profile's folder is a file: the path cannot even be examined.
        WriteFile(m_other, "[Setting]\nSeries=1\n");
        // Looking up a name below a regular file fails with ENOTDIR, not with the "no such file"
        // of the Nothing case.
        m_path = m_other + QStringLiteral("/Dravelin.INI");
        break;
    }
}

void SaveTargetTest::findsTheFileOrSaysWhyNot_data() {
    QTest::addColumn<AtPath>("atPath");
    QTest::addColumn<QString>("refusal"); // how the reason starts; empty: a file is found
    // This column and the next count only where `refusal` is empty: the test returns before using
    // them otherwise.
    QTest::addColumn<bool>("behindTheLink");
    QTest::addColumn<QByteArray>("content"); // empty: none, a new file
    const QByteArray profile = "[Setting]\nSeries=1\n";
    const QByteArray passwd = "root:x:0:0:root:/root:/bin/bash\n";
    QTest::newRow("nothing: a new file") << AtPath::Nothing << QString() << false << QByteArray();
    QTest::newRow("a profile") << AtPath::Profile << QString() << false << profile;
    // A regular file that is no profile is replaced, after a backup.
    QTest::newRow("a file that is no profile")
        << AtPath::NotAProfile << QString() << false << passwd;
    QTest::newRow("a file beyond 64 MiB")
        << AtPath::HugeFile << "it cannot be read, or is larger than a profile can be" << false
        << QByteArray();
    QTest::newRow("a folder") << AtPath::Folder << "it is a folder" << false << QByteArray();
    QTest::newRow("a FIFO") << AtPath::Fifo << "it is a FIFO" << false << QByteArray();
    QTest::newRow("a link to a profile") << AtPath::LinkToProfile << QString() << true << profile;
    // The same bytes are accepted when they lie at the path itself; here the link makes the
    // difference.
    QTest::newRow("a link to a file that is no profile")
        << AtPath::LinkToNotAProfile << "it is a link to a file that is not a profile" << true
        << QByteArray();
    QTest::newRow("a link to a folder")
        << AtPath::LinkToFolder << "it is a link to a folder" << true << QByteArray();
    QTest::newRow("a dangling link")
        << AtPath::DanglingLink << "it is a link that leads nowhere" << true << QByteArray();
    // The expected text stops at the bracket, so what follows in it is left open.
    QTest::newRow("a path under a file")
        << AtPath::UnderAFile << "it cannot be examined (" << false << QByteArray();
}

void SaveTargetTest::findsTheFileOrSaysWhyNot() {
    QFETCH(AtPath, atPath);
    QFETCH(QString, refusal);
    QFETCH(bool, behindTheLink);
    QFETCH(QByteArray, content);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("Dravelin.INI"));
    m_other = m_dir->filePath(QStringLiteral("elsewhere"));
    Make(atPath);

    const std::variant<SaveTarget, QString> found = FindSaveTarget(QFile::encodeName(m_path));
    if (!refusal.isEmpty()) {
        QVERIFY(std::holds_alternative<QString>(found));
        QVERIFY2(std::get<QString>(found).startsWith(refusal),
                 qPrintable(std::get<QString>(found)));
        return;
    }
    QVERIFY(std::holds_alternative<SaveTarget>(found));
    const SaveTarget& target = std::get<SaveTarget>(found);
    // Behind a link the resolved path is expected, with links in the temporary folder's own path
    // resolved too. Without one, the path must come back unchanged.
    const QString file = behindTheLink ? QFileInfo(m_other).canonicalFilePath() : m_path;
    QCOMPARE(QFile::decodeName(target.file), file);
    // Checked apart from the bytes, because value_or below would make a missing content equal to
    // an empty one.
    QCOMPARE(target.content.has_value(), !content.isEmpty());
    QCOMPARE(target.content.value_or(QByteArray()), content);
    if (target.content) {
        // For the link row this shows that the stat data belong to the file behind it: a regular
        // file of 19 bytes for the profile text, not the link with its own size.
        QVERIFY(S_ISREG(target.info.st_mode));
        QCOMPARE(target.info.st_size, static_cast<off_t>(content.size()));
    }
}

QTEST_GUILESS_MAIN(SaveTargetTest)
#include "save_target_test.moc"
