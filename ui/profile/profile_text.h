// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text of an INI profile, taken as bytes so that a change touches only
// the bytes it must.
//
// The bytes read as a profile when they are valid UTF-8 (an optional UTF-8
// byte order mark first), hold no NUL byte, and every line that is not blank
// is a section header "[name]", a comment starting with ";" or "#", or an
// entry "key=value". Lines end in LF or CR LF. Anything else (binary data,
// UTF-16, a text that is not an INI file) is not a profile.
//
// Section and entry names are matched without regard to case and to the
// blanks around them. When a section or entry occurs more than once, the
// first entry of that name in any section of that name counts, in file order.
namespace profile_text {

bool ReadsAsProfile(const QByteArray& bytes);

// The entry's text after "=", blanks around it removed; nothing when the
// entry is missing. The bytes must read as a profile.
std::optional<QString> FindEntry(const QByteArray& bytes, const QString& section,
                                 const QString& entry);

// The entry's value as the program reads it: `fallback` when missing, the
// integer when the text is one (one pair of double quotes around it is
// allowed), else 0.
int ToInt(const std::optional<QString>& text, int fallback);

// The bytes with the entry's value replaced by `value`, and every other byte
// kept. A missing entry is added as the last entry of the first section of
// that name; a missing section is added at the end. Added lines take the
// line end the text already uses (CR LF when any line ends so, else LF).
QByteArray WithEntry(const QByteArray& bytes, const QString& section, const QString& entry,
                     const QByteArray& value);

} // namespace profile_text
