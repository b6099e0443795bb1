// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The pages of the German help, one for each window; F1 there opens it.
enum class HelpPage { MainDialog, AboutBox, Finder };

// The message shown when a help page cannot be opened.
inline constexpr const char* kHelpFailedText = "Die Hilfe konnte nicht aufgerufen werden.";

class HelpPages {
public:
    // Opens a page; false when it could not be shown.
    using Opener = std::function<bool(const QUrl&)>;

    // The pages in `folder`, opened by `open`; without one, by the desktop's browser.
    explicit HelpPages(QString folder, Opener open = {});

    // The folder the installed program finds its pages in, beside its own.
    static QString InstalledFolder();

    const QString& Folder() const { return m_folder; }

    // Opens the page, or says in a message box that it cannot be shown.
    void Show(HelpPage page) const;

private:
    QString m_folder;
    Opener m_open;
};
