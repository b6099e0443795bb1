// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_program.h"

#include "ui/divider_dialog.h"
#include "ui/help_pages.h"
#include "ui/profile/profile.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace {

constexpr const char* kProgramName = "Dravelin";
// So that the desktop ties the window to its menu entry.
constexpr const char* kDesktopEntry = "org.dravelin.Dravelin";

} // namespace

void NameTheProgram() {
    QCoreApplication::setApplicationName(QString::fromUtf8(kProgramName));
    QCoreApplication::setOrganizationName(QString());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopEntry));
}

QString ProfileFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
           QString::fromUtf8(kProgramName) + QStringLiteral(".INI");
}

void RunMainDialog(const Profile& profile, const HelpPages& help) {
    DividerDialog dialog(profile, help, help.Language());
    dialog.exec();
}

int RunDesktopProgram(int argc, char** argv, dravelin::texts::Language language) {
    QApplication application(argc, argv);
    // Qt's own texts (its buttons, its context menus) are English already.
    QTranslator qtTexts;
    if (language == dravelin::texts::Language::kGerman &&
        qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTexts);
    }
    NameTheProgram();
    RunMainDialog(Profile(ProfileFile()), HelpPages(HelpPages::InstalledRoot(), language));
    return 0;
}
