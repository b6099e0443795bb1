// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/window_menu.h"

#include "ui/widgets/catalogue_text.h"

#include <QAction>
#include <QDialog>
#include <QShortcut>

// Builds a dialog's own menu once, in the constructor, and wires it up: one action that closes the
// dialog, and two ways to open the menu at a point of the dialog. The menu and the shortcut are
// children of the dialog, so the dialog captured by reference outlives the connections that use
// it.
WindowMenu::WindowMenu(QDialog& dialog, dravelin::texts::Language language) : QMenu(&dialog) {
    setObjectName(QStringLiteral("windowMenu"));
    QAction* close = addAction(CatalogueText(language, dravelin::texts::TextId::kWindowMenuClose));
    close->setObjectName(QStringLiteral("closeAction"));
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    close->setShortcutContext(Qt::WindowShortcut);
    // A shortcut needs its action on a widget of the active window; the menu alone is hidden most
    // of the time, so the dialog carries the action too.
    dialog.addAction(close);
    connect(close, &QAction::triggered, &dialog, &QDialog::close);

    auto* open = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &dialog);
    connect(open, &QShortcut::activated, this,
            [this, &dialog] { popup(dialog.mapToGlobal(QPoint(0, 0))); });
    // With this policy the dialog emits customContextMenuRequested instead of handling the request
    // itself; without it the connection below would never fire.
    dialog.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&dialog, &QWidget::customContextMenuRequested, this,
            [this, &dialog](const QPoint& at) { popup(dialog.mapToGlobal(at)); });
}
