// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_pages.h"

#include "ui/widgets/message_box.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>

namespace {

// Relative to the program's folder.
constexpr const char* kInstalledHelpFolder = "../share/dravelin/help/de";

// Each page states the help context that names it (0x20000 plus the window's
// number: 0x20066, 0x20064, 0x20068).
const char* PageFile(HelpPage page) {
    switch (page) {
    case HelpPage::MainDialog:
        return "dravelinsteiler.html";
    case HelpPage::AboutBox:
        return "info.html";
    case HelpPage::Finder:
        return "alternativen.html";
    }
    return "";
}

bool OpenInBrowser(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace

HelpPages::HelpPages(QString folder, Opener open)
    : m_folder(std::move(folder)), m_open(open ? std::move(open) : Opener(OpenInBrowser)) {}

QString HelpPages::InstalledFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QString::fromUtf8(kInstalledHelpFolder);
}

void HelpPages::Show(HelpPage page) const {
    const QString path = m_folder + QLatin1Char('/') + QString::fromUtf8(PageFile(page));
    if (!QFileInfo(path).isFile() || !m_open(QUrl::fromLocalFile(path))) {
        ShowMessage(QString::fromUtf8(kHelpFailedText));
    }
}
