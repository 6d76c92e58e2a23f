/*
 * Moves the game from stop to stop and gathers the faults of its labels. Both open and reach bring
 * up a panel, wait, and end in look, which records the root and the stop name that rotate and the
 * inspections then use; rotate therefore needs a look before it. Every inspection adds the visible
 * texts to seen_ and new faults to faults_. When the legs are done, unseenKeys compares seen_ with
 * the keys read at the start, and faults turns the collected entries into sorted lines.
 */
#include "tests/tour/Tour.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "model/DataRow.h"
#include "tests/playtest/Screen.h"
#include "tests/tour/Inspection.h"
#include "ui/UICover.h"
#include "ui/UIMain.h"
#include "ui/UIPanelStack.h"

namespace tour {
namespace {

constexpr double kPopSeconds = 0.35;

// Covers forms such as %d, %u and %lld, but none with a width or precision.
const std::regex kNumber("%l*[du]");
const std::regex kName("%s");
// Also matches the escaped percent sign, since a shown text has one % where the source has two.
const std::regex kPlaceholder("%l*[dus%]");

// Null when no stack is on screen. Only look checks for that; open, reach and closePanels need a
// stack to be there.
UIPanelStack* panelStack() {
    const auto stacks = playtest::shown<UIPanelStack>();
    return stacks.empty() ? nullptr : stacks.back();
}

// Whether `shown` could have been made of `text`, perhaps with more around it.
bool isMadeOf(const std::string& shown, const Texts& pieces) {
    // Each search starts where the last piece was found, which keeps the pieces in order. What
    // fills the gaps is not compared.
    std::size_t at = 0;
    return std::ranges::all_of(pieces, [&](const std::string& piece) {
        at = shown.find(piece, at);
        return at != std::string::npos;
    });
}

}  // namespace

Tour::Tour(const playtest::Options& options, Pictures pictures) : game(options), pictures_(std::move(pictures)) {
    game.launch();
    for (const DataRow& row : DataRow::readAll("strings.plist", DataRow::Reading::Strict)) {
        // Only the key is kept; its text is looked up through tr when needed.
        keys_.push_back(row.text("key"));
    }
}

void Tour::look(const std::string& stop, stage::Node* root) {
    if (!root && panelStack()) root = panelStack()->top();
    root_ = root ? root : stage::director().runningScene();
    stop_ = stop;
    inspectStop();
    // The insert stands last, so a name counts as pictured only when a picture is wanted. The
    // default pattern is empty and matches every stop.
    if (!pictures_.folder.empty() && std::regex_search(stop, pictures_.stops) && pictured_.insert(stop).second) {
        game.shot(pictures_.folder / (stop + ".png"));
    }
}

void Tour::inspectStop() {
    const auto labels = labelsIn(root_.get());
    for (const stage::Label* label : labels) seen_.insert(label->text());
    // An existing entry is left alone, so a fault that recurs on later stops is reported once,
    // under the first.
    for (const Fault& fault : inspect(labels)) faults_.try_emplace('"' + fault.text + "\" " + fault.problem, stop_);
}

void Tour::rotate(const Texts& texts) {
    for (stage::Label* label : labelsIn(root_.get())) {
        // The comparison is exact, so the texts must already have their placeholders filled, as
        // textOf does.
        if (std::ranges::count(texts, label->text()) == 0) continue;
        const std::string before = label->text();
        for (const std::string& text : texts) {
            label->setText(text);
            inspectStop();
        }
        return label->setText(before);
    }
    // A missing label is recorded rather than thrown, so the tour goes on.
    faults_.try_emplace("no label shows a text like \"" + texts.front() + '"', stop_);
}

void Tour::open(const std::string& stop, IStackablePanel* panel) {
    panelStack()->removeAll();
    // Before the restaurant there is a cover to hold the panel; afterwards UIMain does.
    if (const auto covers = playtest::shown<UICover>(); !covers.empty()) {
        covers.front()->showPanelOnStack(panel, true);
    } else {
        UIMain::getInstance()->showPanelOnStack(panel);
    }
    game.wait(kPopSeconds);
    look(stop, panel);
}

void Tour::reach(const std::string& stop, const std::string& script) {
    game.run(script);
    game.wait(kPopSeconds);
    // This ends the whole tour, as main catches it outside the loop over the legs.
    if (!panelStack()->top()) throw playtest::Failure(stop + " has not opened");
    look(stop);
}

void Tour::closePanels() {
    panelStack()->removeAll();
    game.wait(kPopSeconds);
}

std::string Tour::textOf(const std::string& key) const {
    std::string text = tr(key);
    if (text.find('%') == std::string::npos) return text;
    // For example, "%d%% off" becomes "88%% off" here and "88% off" in the next step.
    text = std::regex_replace(std::regex_replace(text, kNumber, "88"), kName, "2025-06-02 12:00:00");
    return std::regex_replace(text, std::regex("%%"), "%");
}

Texts Tour::texts(const std::string& keyPattern) const {
    const std::regex pattern(keyPattern);
    Texts found;
    for (const std::string& key : keys_) {
        if (std::regex_match(key, pattern)) found.push_back(textOf(key));
    }
    if (found.empty()) throw playtest::Failure("no key matches " + keyPattern);
    return found;
}

std::vector<std::string> Tour::unseenKeys() const {
    std::vector<std::string> unseen;
    for (const std::string& key : keys_) {
        const std::string text = tr(key);
        if (seen_.contains(text)) continue;
        // The -1 selects the stretches between placeholders: "Lv %d of %d" gives "Lv " and " of ",
        // which are found in "Lv 3 of 9" at 0 and 4.
        const Texts pieces(std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder, -1), {});
        if (std::ranges::none_of(seen_, [&](const std::string& shown) { return isMadeOf(shown, pieces); })) {
            unseen.push_back(key);
        }
    }
    return unseen;
}

std::vector<std::string> Tour::faults() const {
    std::vector<std::string> lines;
    for (const auto& [fault, stop] : faults_) lines.push_back(stop + ": " + fault);
    for (const std::string& asset : stage::badAssets()) lines.push_back("missing: " + asset);
    // A label may span several lines, but each fault has to fit on one.
    for (std::string& line : lines) std::ranges::replace(line, '\n', '|');
    std::ranges::sort(lines);
    return lines;
}

}  // namespace tour
