// A walk through every screen of the game in one language. At each stop it inspects the labels and, when asked, takes
// a picture. It opens panels directly, with records made up to be the hardest to show.
#pragma once

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "tests/playtest/Driver.h"

class IStackablePanel;

namespace tour {

using Texts = std::vector<std::string>;

struct Pictures {
    // Empty for none.
    std::filesystem::path folder;
    std::regex stops{""};
};

class Tour {
public:
    Tour(const playtest::Options& options, Pictures pictures);

    // Inspects that branch, or else the top panel, or else the whole scene. Each name gets one picture.
    void look(const std::string& stop, stage::Node* root = nullptr);
    // Puts each of the texts into the label of the last stop that shows one of them.
    void rotate(const Texts& texts);

    // Shows the panel in place of those that are open, and looks at it.
    void open(const std::string& stop, IStackablePanel* panel);
    template <class Panel, class Fill>
    Panel* open(const std::string& stop, Fill fill) {
        auto* panel = make_auto<Panel>();
        fill(*panel);
        open(stop, panel);
        return panel;
    }
    // Plays script lines, and looks at the panel that they open.
    void reach(const std::string& stop, const std::string& script);
    void closePanels();

    // The texts of the keys that match, with a number or a name for each placeholder.
    Texts texts(const std::string& keyPattern) const;
    // The keys whose text no stop has shown so far.
    std::vector<std::string> unseenKeys() const;
    std::string textOf(const std::string& key) const;

    // One line for each, with the missing frames, files and texts.
    std::vector<std::string> faults() const;

    playtest::Driver game;

private:
    void inspectStop();

    Pictures pictures_;
    std::vector<std::string> keys_;
    std::string stop_;
    stage::Ref<stage::Node> root_;
    std::set<std::string> pictured_;
    std::set<std::string> seen_;
    // From the text and its problem to the first stop that had it.
    std::map<std::string, std::string> faults_;
};

// The legs of the tour, in their order.
void visitCover(Tour& tour);
void visitRestaurant(Tour& tour);
void visitShopAndAccount(Tour& tour);
void visitBoard(Tour& tour);
void visitMessages(Tour& tour);

}  // namespace tour
