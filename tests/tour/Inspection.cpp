/*
 * Finds faults in labels by measuring them. labelsIn gathers the visible labels below a node, and
 * inspect tests each against its own box, its button, its panel and the screen, and then against
 * the labels placed before it. Positions are compared in world coordinates, on the area of the
 * letters rather than the looser text box. The first fault in a label's own placement ends the
 * search for more of that sort, while each overlap is reported separately.
 */
#include "tests/tour/Inspection.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "boardgame/UIMPGPanelBase.h"
#include "boardgame/UIMpgGuidingPanel.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "ui/BVButton.h"
#include "ui/UIPanelBase.h"

namespace tour {
namespace {

using namespace stage;

// In design points on a screen of the usual shape. Any other shape scales its panels down, and the limit with them.
constexpr float kSmallestReadableSize = 14;
// For texts of digits and the signs + - / : alone, which may be smaller than words.
constexpr float kSmallestReadableFigures = 12;
constexpr float kUsualWidth = 1136;
// The part of a line's height that lies empty above its letters, and again below.
constexpr float kLeading = 0.2f;

// Starts at the parent, so a node is not its own ancestor. The nearest match wins; null means
// there is none.
template <class T>
const T* ancestor(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* typed = dynamic_cast<const T*>(above)) return typed;
    }
    return nullptr;
}

// Looks only at children, so a label passed in as the root is not listed itself. An invisible
// child hides its whole branch.
void collect(const Node& node, std::vector<Label*>& labels) {
    const auto* outlined = dynamic_cast<const Label*>(&node);
    for (Node* child : node.children()) {
        if (!child->isVisible()) continue;
        auto* label = dynamic_cast<Label*>(child);
        // A label directly inside a label with the same text is one of its outline copies. One
        // with another text is kept.
        if (label && !label->text().empty() && !(outlined && outlined->text() == label->text())) {
            labels.push_back(label);
        }
        collect(*child, labels);
    }
}

float lineHeightOf(const Label& label) {
    return label.textBounds().height / label.lineCount();
}

// What the letters cover on the screen.
Rect inkOf(const Label& label) {
    const Rect bounds = label.textBounds();
    const float empty = kLeading * lineHeightOf(label);
    return label.toWorldTransform().apply(
        Rect{bounds.x + 1, bounds.y + empty, bounds.width - 2, bounds.height - 2 * empty});
}

float letterSizeOf(const Label& label) {
    const Affine toWorld = label.toWorldTransform();
    // The hypotenuse is the length of the transformed vertical axis, so rotation does not disturb
    // the measure. Under a scale of 0.5, letters of 20 points count as 10.
    return lineHeightOf(label) / Font::system(false).lineHeight() * std::hypot(toWorld.c, toWorld.d);
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

// The restaurant's panels and the board game's pop-ups alike.
const Node* panelOf(const Label& label) {
    if (const Node* panel = ancestor<UIPanelBase>(label)) return panel;
    if (const Node* panel = ancestor<UIMPGPanelBase>(label)) return panel;
    return ancestor<UIMpgGuidingPanel>(label);
}

// Such as by the edge of a list that scrolls.
bool isCutOff(const Label& label) {
    // Tests two opposite corners, which finds a label cut at any one edge.
    const Rect ink = inkOf(label);
    return label.isClippedAt(ink.origin()) || label.isClippedAt({ink.maxX(), ink.maxY()});
}

// Returns the first fault found, or nothing.
std::optional<std::string> problemOf(const Label& label) {
    const Label::Fit fit = label.fit();
    if (fit.missingGlyphs > 0) return "has a character that the font lacks";
    if (fit.overflows) return "spills out of its box";
    if (fit.splitsWord) return "splits a word";

    // Narrower and wider screens both lower the limit: a width of 852 gives 0.75 and so 10.5
    // points instead of 14, and 1420 gives 1.25, whose inverse 0.8 makes it 11.2.
    const float shape = visibleSize().width / kUsualWidth;
    const bool isNumber = label.text().find_first_not_of("0123456789+-/:") == std::string::npos;
    const float smallest = (isNumber ? kSmallestReadableFigures : kSmallestReadableSize) * std::min(shape, 1 / shape);
    // Only text that was scaled down to fit is judged; small lettering by design passes.
    if (fit.scale < 1 && letterSizeOf(label) < smallest) {
        return format("has shrunk to %.1f points in its box of %.0f x %.0f", letterSizeOf(label), label.size().width,
                      label.size().height);
    }

    const Rect ink = inkOf(label);
    // Only labels directly in the button count. The hit area is given in the coordinates of the
    // button's parent, hence that transform.
    if (const auto* button = ancestor<BVButton>(label); button && label.parent() == button) {
        if (!encloses(button->parent()->toWorldTransform().apply(button->getHitArea()), ink)) {
            return "spills out of its button";
        }
    }
    // A label under a scrolling edge may well lie outside. The panel has a first child for
    // certain, as the label hangs somewhere below it.
    if (const Node* panel = panelOf(label); panel && !isCutOff(label)) {
        // A panel's first child is its frame.
        if (!encloses(panel->children().front()->worldBox(), ink)) return "spills out of its panel";
        if (!encloses({{}, visibleSize()}, ink)) return "leaves the screen";
    }
    return std::nullopt;
}

}  // namespace

std::vector<Label*> labelsIn(const Node* root) {
    std::vector<Label*> labels;
    collect(*root, labels);
    return labels;
}

std::vector<Fault> inspect(const std::vector<Label*>& labels) {
    std::vector<Fault> faults;
    std::vector<std::pair<const Label*, Rect>> placed;
    for (const Label* label : labels) {
        if (const auto problem = problemOf(*label)) faults.push_back({label->text(), *problem});
        // Clipped or fully transparent labels are left out on both sides: they neither report an
        // overlap nor cause one.
        if (isCutOff(*label) || label->displayedColor().a == 0) continue;
        const Rect ink = inkOf(*label);
        // Comparing only with earlier labels reports each pair once, under the later text. Three
        // labels on one spot give three faults.
        for (const auto& [other, otherInk] : placed) {
            if (ink.intersects(otherInk)) faults.push_back({label->text(), "runs into \"" + other->text() + '"'});
        }
        placed.emplace_back(label, ink);
    }
    return faults;
}

}  // namespace tour
