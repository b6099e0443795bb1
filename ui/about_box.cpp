// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"

#include "dravelin_version.h"
#include "ui/help_pages.h"
#include "ui/res/images.h"
#include "ui/widgets/catalogue_text.h"
#include "ui/widgets/dialog_parts.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/window_menu.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

using dravelin::texts::Language;
using dravelin::texts::TextId;

namespace {

#define DRAVELIN_TEXT(x) #x
#define DRAVELIN_STRINGIFY(x) DRAVELIN_TEXT(x)

constexpr const char* kVersion =
    DRAVELIN_STRINGIFY(DRAVELIN_VERSION_MAJOR) "." DRAVELIN_STRINGIFY(DRAVELIN_VERSION_MINOR);

} // namespace

AboutBox::AboutBox(const HelpPages& help, Language language, QWidget* owner)
    : QDialog(owner, kDialogWindowFlags) {
    const auto say = [language](TextId id) { return CatalogueText(language, id); };
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(say(TextId::kAboutTitle));
    const DialogBaseUnits units = UseDialogFont(*this, 235, 71);

    // Positions and sizes in dialog units.
    MakePicture(*this, QStringLiteral("iconPicture"), ProgramIcon().pixmap(QSize(32, 32)), false,
                units.ToPixels(11, 17, 21, 20).topLeft());
    const std::string versionLine = dravelin::texts::FillSlots(
        dravelin::texts::Text(language, TextId::kAboutVersion), {{"version", kVersion}});
    MakeLabel(*this, QStringLiteral("versionLabel"), QString::fromStdString(versionLine),
              Qt::AlignLeft, units.ToPixels(40, 10, 119, 8));
    MakeLabel(*this, QStringLiteral("creditLabel1"), say(TextId::kAboutSubject), Qt::AlignLeft,
              units.ToPixels(40, 25, 119, 8));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(units.ToPixels(178, 7, 50, 14));
    ok->setAutoDefault(true);
    ok->setDefault(true);
    ok->setFocusPolicy(Qt::StrongFocus);
    MakeLabel(*this, QStringLiteral("creditLabel2"), say(TextId::kAboutSeries), Qt::AlignLeft,
              units.ToPixels(40, 36, 42, 8));
    MakeLabel(*this, QStringLiteral("creditLabel3"), QStringLiteral("GPL-3.0-or-later"),
              Qt::AlignLeft, units.ToPixels(40, 46, 70, 8));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    new WindowMenu(*this, language);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this,
            [pages = &help] { pages->Show(HelpPage::AboutBox); });
    ok->setFocus();
}
