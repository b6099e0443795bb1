// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>

// The engine and the string table speak Windows-1252 with CR LF line ends;
// Qt speaks UTF-16 with LF. These two cross that border through Qt's real
// Windows-1252 converter, never by treating the bytes as Latin-1.
QString FromWindows1252(std::string_view text);
std::string ToWindows1252(const QString& text);
