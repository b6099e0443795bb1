// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/window_memory.h"

#include "solver/finder_view/finder_form.h"
#include "solver/finder_view/finder_form_state.h"
#include "ui/profile/profile.h"

#include <QFileInfo>

#include <set>
#include <string>
#include <vector>

namespace view = dravelin::finder;
using view::FinderPrefill;

namespace {

// Keeps the window's fields and the dialog's last hand-over as two sections of one file. Both pass
// through the same form-state functions, the hand-over being put into a form first, so they share
// keys and escaping. The constructor reads both back and remembers their signature; Keep compares
// against it and writes only when something has changed.
const QString kFormSection = QStringLiteral("Alternativen");
const QString kHandOverSection = QStringLiteral("Dialog");

// The keys of the fields the dialog hands over.
std::set<std::string> HandOverKeys() {
    std::set<std::string> keys;
    for (const view::FormField& field : view::FormFields()) {
        // Text fields are recognised by their FinderField, the pairs switch by its member pointer.
        // A further hand-over value needs its place here as well as in AsForm, HandOver and the
        // comparison below.
        if (field.field == view::FinderField::kU1 || field.field == view::FinderField::kU2 ||
            field.field == view::FinderField::kRges || field.field == view::FinderField::kSeries ||
            field.flag == &FinderFieldTexts::allowPairs) {
            keys.insert(field.requestName);
        }
    }
    return keys;
}

// Fields the dialog does not hand over keep their defaults; the key filter in Keep leaves them out
// of the file.
FinderFieldTexts AsForm(const FinderPrefill& handOver) {
    FinderFieldTexts form;
    form.u1 = handOver.u1;
    form.u2 = handOver.u2;
    form.rges = handOver.rges;
    form.seriesSize = handOver.seriesSize;
    form.allowPairs = handOver.allowPairs;
    return form;
}

// A null `only` lets every entry through. The escaping here and the unescaping in ReadForm must
// stay a pair.
void AddEscaped(Profile::TextEntries& entries, const QString& section, const FinderFieldTexts& form,
                const std::set<std::string>* only) {
    for (const view::FormStateEntry& entry : view::FormStateEntries(form)) {
        if (only == nullptr || only->contains(entry.key)) {
            entries.append({section, QString::fromStdString(entry.key),
                            QByteArray::fromStdString(view::EscapeStateValue(entry.value))});
        }
    }
}

// The form from a section, or nothing when the section holds none of its keys.
std::optional<FinderFieldTexts> ReadForm(const Profile& file, const QString& section) {
    // A default form supplies the key names; its values are not used.
    QStringList keys;
    for (const view::FormStateEntry& entry : view::FormStateEntries(FinderFieldTexts{})) {
        keys.append(QString::fromStdString(entry.key));
    }
    const QMap<QString, QString> texts = file.GetTexts(section, keys);
    if (texts.isEmpty()) {
        return std::nullopt;
    }
    // A key absent from the file is reported as nothing, so a partly filled section still yields a
    // form.
    return view::FormStateFromEntries([&texts](std::string_view key) -> std::optional<std::string> {
        // The length is passed along because a string_view need not end in a null character.
        const auto found = texts.find(QString::fromUtf8(key.data(), key.size()));
        if (found == texts.end()) {
            return std::nullopt;
        }
        return view::UnescapeStateValue(found->toStdString());
    });
}

QString Signature(const FinderFieldTexts& form, const FinderPrefill& handOver) {
    return QString::fromStdString(view::FormStateText(form) + '\n' +
                                  view::FormStateText(AsForm(handOver)));
}

} // namespace

bool operator==(const FinderPrefill& a, const FinderPrefill& b) {
    return a.u1 == b.u1 && a.u2 == b.u2 && a.rges == b.rges && a.seriesSize == b.seriesSize &&
           a.allowPairs == b.allowPairs;
}

WindowMemory::WindowMemory(QString filePath) : m_filePath(std::move(filePath)) {
    const std::optional<FinderFieldTexts> form = Form();
    const std::optional<FinderPrefill> handOver = HandOver();
    // When either half is absent, no signature is taken from the file, so the first Keep writes
    // both.
    if (form && handOver) {
        m_written = Signature(*form, *handOver);
    }
}

QString WindowMemory::BesideProfile(const QString& profilePath) {
    // A profile at "/data/a.ini" gives "/data/Alternativen.ini".
    return QFileInfo(profilePath).absolutePath() + QStringLiteral("/Alternativen.ini");
}

std::optional<FinderFieldTexts> WindowMemory::Form() const {
    if (m_filePath.isEmpty()) {
        return std::nullopt;
    }
    return ReadForm(Profile(m_filePath), kFormSection);
}

std::optional<FinderPrefill> WindowMemory::HandOver() const {
    if (m_filePath.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<FinderFieldTexts> form = ReadForm(Profile(m_filePath), kHandOverSection);
    if (!form) {
        return std::nullopt;
    }
    return FinderPrefill{form->u1, form->u2, form->rges, form->seriesSize, form->allowPairs};
}

bool WindowMemory::Keep(const FinderFieldTexts& form, const FinderPrefill& handOver,
                        QString* whyNot) {
    const QString signature = Signature(form, handOver);
    // Without a file path there is nothing to keep, which counts as success, just like unchanged
    // values.
    if (m_filePath.isEmpty() || signature == m_written) {
        return true;
    }
    const std::set<std::string> handOverKeys = HandOverKeys();
    Profile::TextEntries entries;
    AddEscaped(entries, kFormSection, form, nullptr);
    AddEscaped(entries, kHandOverSection, AsForm(handOver), &handOverKeys);
    if (!Profile(m_filePath).WriteTexts(entries, whyNot)) {
        return false;
    }
    // Set only after a successful write, so that after a failure the next Keep tries again even
    // with the same values.
    m_written = signature;
    return true;
}
