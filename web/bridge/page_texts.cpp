// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/page_texts.h"

#include "solver/finder_view/finder_form.h"
#include "solver/texts/catalogue.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace dravelin::web {
namespace {

using enum texts::TextId;

// The texts the page's markup shows besides the finder's form.
constexpr std::array kOwnTexts = {kPageTitle,
                                  kPageSections,
                                  kPageCalculator,
                                  kPageHelp,
                                  kPageLanguageGroup,
                                  kPageGerman,
                                  kPageEnglish,
                                  kPageCircuitDescription,
                                  kPageReportName,
                                  kPageFindFromCalculator,
                                  kPageFindShortcut,
                                  kDialogNotANumber,
                                  kPageRefusalOk,
                                  kPageFaultsName,
                                  kPageSearchingName,
                                  kPageLoadFailure,
                                  kDialogTitle,
                                  kDialogHintHeading,
                                  kDialogHint,
                                  kDialogPairsForR1,
                                  kDialogPairsForR2,
                                  kDialogSeriesLabel,
                                  kDialogRgesLabel,
                                  kDialogCalculate,
                                  kFinderTitle,
                                  kFinderResultTableName,
                                  kFinderChartName,
                                  kFinderCopyAction,
                                  kFinderSaveCsvAction,
                                  kFinderConstraintsHeading,
                                  kFinderOwnValuesChoice,
                                  kPageCopyLinkAction,
                                  kPageLinkCopied,
                                  kPageLinkCopyRefused,
                                  kPageLinkFieldName,

                                  kSheetPrintAction,
                                  kSheetPartsDownload,
                                  kSheetNoRowHint,
                                  kSheetName};

// Every text the finder's form names, in the order of its table.
std::vector<texts::TextId> FormTexts() {
    // Collects ids only and may list one several times, for example when two fields share a
    // tooltip; PageTexts drops the repeats.
    std::vector<texts::TextId> ids;
    // Taking an optional lets one helper serve both the ids that are always there and those a
    // field can lack; an absent one adds nothing.
    const auto add = [&ids](std::optional<texts::TextId> id) {
        if (id) {
            ids.push_back(*id);
        }
    };
    for (const finder::FormField& field : finder::FormFields()) {
        add(field.label);
        add(field.placeholder);
        add(field.toolTip);
    }
    for (const finder::ModeChoice& mode : finder::ModeChoices()) {
        add(mode.label);
        add(mode.toolTip);
    }
    // Each side brings four texts: its own two and the two of the pin current that belongs to it.
    for (const finder::ReferenceChoice& side : finder::ReferenceChoices()) {
        add(side.text);
        add(side.toolTip);
        add(finder::PinCurrentNameOf(side.side).label);
        add(finder::PinCurrentNameOf(side.side).toolTip);
    }
    return ids;
}

// The side must be in the engine's table, because the result of the search is dereferenced without
// a check. `choices` is only a view of that table, so the returned reference stays valid after
// this function ends.
const finder::ReferenceChoice& ReferenceChoiceOf(finder::ReferenceSide side) {
    const auto choices = finder::ReferenceChoices();
    return *std::find_if(
        choices.begin(), choices.end(),
        [side](const finder::ReferenceChoice& choice) { return choice.side == side; });
}

// The reference's choice names both sides in its tooltip.
std::string ReferenceChoicesTip(texts::Language language) {
    const finder::ReferenceChoice& bottom = ReferenceChoiceOf(finder::ReferenceSide::kBottom);
    const finder::ReferenceChoice& top = ReferenceChoiceOf(finder::ReferenceSide::kTop);
    // The catalogue's sentence has named slots, filled here with each side's text and tooltip in
    // the same language. A mnemonic marker in them is left alone at this point, as Line runs
    // PlainLabel over the finished sentence.
    return texts::FillSlots(texts::Text(language, kPageReferenceChoicesTip),
                            {{"bottom", texts::Text(language, bottom.text)},
                             {"bottomTip", texts::Text(language, bottom.toolTip)},
                             {"top", texts::Text(language, top.text)},
                             {"topTip", texts::Text(language, top.toolTip)}});
}

// A line "key<TAB>text": the text as the page shows it, on one line.
std::string Line(std::string_view key, std::string_view text) {
    // The marker goes first, then each tab, line feed and carriage return becomes one space, so
    // "a\r\nb" turns into "a", two spaces and "b". A break left in the text would end the line
    // early and make its rest look like a new entry. The key is written unchanged.
    std::string shown = finder::PlainLabel(text);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
        ' ');
    return std::string(key) + '\t' + shown + '\n';
}

} // namespace

// The page's own texts come first and the form's after them, both in table order. The lines follow
// that order, and an id that occurs more than once keeps its first place.
std::string PageTexts(texts::Language language) {
    std::vector<texts::TextId> ids(kOwnTexts.begin(), kOwnTexts.end());
    const std::vector<texts::TextId> form = FormTexts();
    ids.insert(ids.end(), form.begin(), form.end());
    // One flag for each text of the catalogue, all false at the start. It spares a search through
    // the lines already written and leaves their order alone, which sorting out the duplicates
    // would not.
    std::array<bool, texts::kTextCount> given{};
    std::string lines;
    for (const texts::TextId id : ids) {
        if (!given[texts::IndexOf(id)]) {
            given[texts::IndexOf(id)] = true;
            lines += Line(texts::TextKey(id), texts::Text(language, id));
        }
    }
    // This tip is written apart from the loop because its text has to be put together first.
    // Listed in kOwnTexts as well, its key would appear twice, the first time with the slots still
    // unfilled.
    lines += Line(texts::TextKey(kPageReferenceChoicesTip), ReferenceChoicesTip(language));
    return lines;
}

} // namespace dravelin::web
