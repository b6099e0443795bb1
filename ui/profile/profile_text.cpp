// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/profile/profile_text.h"

#include <QStringDecoder>

#include <vector>

namespace profile_text {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

enum class LineKind { Blank, Section, Comment, Entry, Other };

// One line of the text: where it starts, where its content ends (before
// CR LF or LF) and where the next line starts.
struct Line {
    qsizetype begin;
    qsizetype contentEnd;
    qsizetype next;
    LineKind kind;
    QString name;             // of a section or an entry, blanks removed
    qsizetype valueBegin = 0; // of an entry: just after "="
};

LineKind Classify(const QByteArray& trimmed) {
    if (trimmed.isEmpty()) {
        return LineKind::Blank;
    }
    if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
        return LineKind::Section;
    }
    if (trimmed.startsWith(';') || trimmed.startsWith('#')) {
        return LineKind::Comment;
    }
    return trimmed.contains('=') ? LineKind::Entry : LineKind::Other;
}

std::vector<Line> SplitLines(const QByteArray& bytes) {
    std::vector<Line> lines;
    qsizetype begin = bytes.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (begin < bytes.size()) {
        qsizetype newline = bytes.indexOf('\n', begin);
        const qsizetype next = newline < 0 ? bytes.size() : newline + 1;
        qsizetype contentEnd = newline < 0 ? bytes.size() : newline;
        if (contentEnd > begin && bytes[contentEnd - 1] == '\r') {
            --contentEnd;
        }
        const QByteArray content = bytes.mid(begin, contentEnd - begin);
        const QByteArray trimmed = content.trimmed();
        Line line{begin, contentEnd, next, Classify(trimmed), {}};
        if (line.kind == LineKind::Section) {
            line.name = QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2)).trimmed();
        } else if (line.kind == LineKind::Entry) {
            const qsizetype equals = content.indexOf('=');
            line.name = QString::fromUtf8(content.left(equals)).trimmed();
            line.valueBegin = begin + equals + 1;
        }
        lines.push_back(std::move(line));
        begin = next;
    }
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Place {
    const Line* entry = nullptr;         // the entry itself, if present
    const Line* lastOfSection = nullptr; // header or last entry of the first such section
};

Place Locate(const std::vector<Line>& lines, const QString& section, const QString& entry) {
    Place place;
    bool inSection = false;
    bool inFirstSection = false;
    for (const Line& line : lines) {
        if (line.kind == LineKind::Section) {
            inSection = SameName(line.name, section);
            inFirstSection = inSection && place.lastOfSection == nullptr;
            if (inFirstSection) {
                place.lastOfSection = &line;
            }
        } else if (line.kind == LineKind::Entry && inSection) {
            if (SameName(line.name, entry)) {
                place.entry = &line;
                return place;
            }
            if (inFirstSection) {
                place.lastOfSection = &line;
            }
        }
    }
    return place;
}

} // namespace

bool ReadsAsProfile(const QByteArray& bytes) {
    if (bytes.contains('\0')) {
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Decoding happens when the result becomes a string.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return false;
    }
    for (const Line& line : SplitLines(bytes)) {
        if (line.kind == LineKind::Other) {
            return false;
        }
    }
    return true;
}

std::optional<QString> FindEntry(const QByteArray& bytes, const QString& section,
                                 const QString& entry) {
    const std::vector<Line> lines = SplitLines(bytes);
    const Place place = Locate(lines, section, entry);
    if (place.entry == nullptr) {
        return std::nullopt;
    }
    const Line& line = *place.entry;
    return QString::fromUtf8(bytes.mid(line.valueBegin, line.contentEnd - line.valueBegin))
        .trimmed();
}

int ToInt(const std::optional<QString>& text, int fallback) {
    if (!text) {
        return fallback;
    }
    QString digits = *text;
    if (digits.size() >= 2 && digits.startsWith(QLatin1Char('"')) &&
        digits.endsWith(QLatin1Char('"'))) {
        digits = digits.mid(1, digits.size() - 2).trimmed();
    }
    bool isInteger = false;
    const int value = digits.toInt(&isInteger);
    return isInteger ? value : 0;
}

QByteArray WithEntry(const QByteArray& bytes, const QString& section, const QString& entry,
                     const QByteArray& value) {
    const QByteArray lineEnd = bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    const std::vector<Line> lines = SplitLines(bytes);
    const Place place = Locate(lines, section, entry);
    QByteArray result = bytes;
    if (place.entry != nullptr) {
        // Only the value itself: blanks around it stay as the user wrote them.
        const Line& line = *place.entry;
        qsizetype begin = line.valueBegin;
        qsizetype end = line.contentEnd;
        while (begin < end && IsBlank(bytes[begin])) {
            ++begin;
        }
        while (end > begin && IsBlank(bytes[end - 1])) {
            --end;
        }
        return result.replace(begin, end - begin, value);
    }
    const QByteArray entryLine = entry.toUtf8() + '=' + value;
    if (place.lastOfSection != nullptr) {
        const Line& line = *place.lastOfSection;
        // After the line and its line end; a last line without one gets one.
        if (line.next == line.contentEnd) {
            return result.insert(line.next, lineEnd + entryLine);
        }
        return result.insert(line.next, entryLine + lineEnd);
    }
    if (!result.isEmpty() && !result.endsWith('\n')) {
        result += lineEnd;
    }
    return result + '[' + section.toUtf8() + ']' + lineEnd + entryLine + lineEnd;
}

} // namespace profile_text
