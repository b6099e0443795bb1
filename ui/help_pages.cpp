// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_pages.h"

#include "ui/widgets/catalogue_text.h"
#include "ui/widgets/message_box.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>

namespace {

// Relative to the program's folder; it holds one folder per language.
constexpr const char* kInstalledHelpFolder = "../share/dravelin/help";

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

HelpPages::HelpPages(const QString& root, dravelin::texts::Language language, Opener open)
    : m_folder(root + QLatin1Char('/') +
               QString::fromUtf8(dravelin::texts::LanguageCode(language))),
      m_language(language), m_open(open ? std::move(open) : Opener(OpenInBrowser)) {}

QString HelpPages::InstalledRoot() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QString::fromUtf8(kInstalledHelpFolder);
}

void HelpPages::Show(HelpPage page) const {
    const QString path = m_folder + QLatin1Char('/') + QString::fromUtf8(PageFile(page));
    if (!QFileInfo(path).isFile() || !m_open(QUrl::fromLocalFile(path))) {
        ShowMessage(CatalogueText(m_language, dravelin::texts::TextId::kHelpFailed));
    }
}
