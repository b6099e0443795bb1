// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <QString>
#include <QUrl>

#include <functional>

// The pages of the help, one for each window; F1 there opens it.
enum class HelpPage { MainDialog, AboutBox, Finder };

class HelpPages {
public:
    // Opens a page; false when it could not be shown.
    using Opener = std::function<bool(const QUrl&)>;

    // The pages in the folder of `language` ("de", "en") in `root`, opened by
    // `open`; without one, by the desktop's browser.
    HelpPages(const QString& root, dravelin::texts::Language language, Opener open = {});

    // The folder the installed program finds the folders of its pages in,
    // beside its own.
    static QString InstalledRoot();

    // The folder of the pages in the help's language.
    const QString& Folder() const { return m_folder; }
    dravelin::texts::Language Language() const { return m_language; }

    // Opens the page, or says in a message box, in the help's language, that
    // it cannot be shown.
    void Show(HelpPage page) const;

private:
    QString m_folder;
    dravelin::texts::Language m_language;
    Opener m_open;
};
