// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/text_codec.h"

#include <QByteArray>
#include <QStringConverter>

// Converts between Windows-1252 bytes and Qt strings and changes the line ends on the way: CR LF
// becomes LF coming in, and LF becomes CR LF going out. A lone CR passes unchanged in both
// directions.
QString FromWindows1252(std::string_view text) {
    QStringDecoder decoder("windows-1252");
    QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    decoded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return decoded;
}

std::string ToWindows1252(const QString& text) {
    QString crlf = text;
    // Pairs already there are folded to LF first; otherwise the next step would turn CR LF into CR
    // CR LF.
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QStringEncoder encoder("windows-1252");
    const QByteArray encoded = encoder(crlf);
    return encoded.toStdString();
}
