// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/dialog_hand_over.h"
#include "ui/finder/finder_fields.h"

#include <QString>

#include <optional>

// What the window "Alternativen" keeps between runs, in its own file beside
// the profile (Alternativen.ini): its mode and every field in the section
// [Alternativen] (the engine's form state, solver/finder_view/finder_form_state.h,
// one entry per key, escaped), and in [Dialog] what the main dialog handed
// over last. The file is read and written by Profile: every byte the window
// does not own stays, and it is replaced atomically.
class WindowMemory {
public:
    // No file: nothing is read or kept.
    explicit WindowMemory(QString filePath = QString());

    // The file beside the profile at `profilePath`.
    static QString BesideProfile(const QString& profilePath);

    // The form as it was kept, the defaults for what the file does not hold;
    // nothing when there is no file or no kept form.
    std::optional<FinderFieldTexts> Form() const;
    // What the dialog handed over when the form was kept.
    std::optional<dravelin::finder::FinderPrefill> HandOver() const;

    // Writes the form and the hand-over when they differ from what was
    // written or read last; false with the reason in `whyNot` when the file
    // cannot be written (then the next call tries again).
    bool Keep(const FinderFieldTexts& form, const dravelin::finder::FinderPrefill& handOver,
              QString* whyNot = nullptr);

    const QString& FilePath() const { return m_filePath; }

private:
    QString m_filePath;
    QString m_written; // the form and hand-over last written or read, as one text
};

bool operator==(const dravelin::finder::FinderPrefill& a, const dravelin::finder::FinderPrefill& b);
