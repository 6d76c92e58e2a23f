/*
 * Lists the visible nodes of the running scene in drawing order, so that a later entry lies over
 * an earlier one, and works out where to aim at a node. The same aiming point decides whether a
 * node is in sight, so one whose middle is off the screen does not count even if an edge shows.
 */
#include "tests/playtest/Screen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/UTLanguage.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace playtest {
namespace {

// An invisible node hides its whole subtree. Children with a negative z-order come before their
// parent: with orders -1, 0 and 2 the list gets the first child, the node, then the other two.
void collect(stage::Node& node, std::vector<stage::Node*>& nodes) {
    if (!node.isVisible()) return;
    const auto& children = node.childrenInDrawOrder();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collect(**child, nodes);
    nodes.push_back(&node);
    for (; child != children.end(); ++child) collect(**child, nodes);
}

}  // namespace

std::vector<stage::Node*> shownNodes() {
    std::vector<stage::Node*> nodes;
    if (stage::Scene* scene = stage::director().runningScene()) collect(*scene, nodes);
    return nodes;
}

stage::Vec2 aimAt(const stage::Node& node) {
    const auto* label = dynamic_cast<const stage::Label*>(&node);
    return label ? label->toWorld(label->textBounds().centre()) : node.worldBox().centre();
}

bool isInSight(const stage::Node& node) {
    const stage::Vec2 point = aimAt(node);
    return stage::Rect({}, stage::visibleSize()).contains(point) && !node.isClippedAt(point) &&
           node.displayedColor().a > 0;
}

std::string className(const stage::Node& node) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // Cuts behind the last colon, so "stage::Label" becomes "Label".
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string textOrKey(const std::string& text) {
    return UTLanguage::hasText(text) ? tr(text) : text;
}

}  // namespace playtest
