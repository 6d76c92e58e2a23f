/*
 * Lays the collected prizes out in rows of five, each with its amount, and closes through the
 * game's stack of panels.
 */
#include "boardgame/UIMPGPackPanel.h"

#include "boardgame/BVMonopolyGame.h"
#include "core/UTLanguage.h"

using namespace stage;

namespace {

constexpr int kColumns = 5;
constexpr Size kCell{41, 41};
constexpr Vec2 kFirstCell{-82, 28};

}  // namespace

Vec2 UIMPGPackPanel::get_pos_by_index(int index, int columns, Size cell, Vec2 origin) {
    // Index 7 with 5 columns is row 1, column 2: from kFirstCell that gives x = -82 + 2 * 41 = 0
    // and y = 28 - 41 = -13.
    const int row = index / columns;
    return origin + Vec2{cell.width * (index % columns), -cell.height * row};
}

bool UIMPGPackPanel::init(const board::Results& pack, BVMonopolyGame* game) {
    game_ = game;
    ui::addSprite(this, {.frame = "pack_background"});
    addCloseButton({110.8, 58}, [this] { exit(); });
    addTitle(tr("MPGpack_panel_title"), 66, 28);

    int index = 0;
    // The map is sorted by key, so the icons keep the same order each time.
    for (const auto& [kind, amount] : pack) {
        const Vec2 at = get_pos_by_index(index++, kColumns, kCell, kFirstCell);
        ui::addSprite(this, {.frame = kind + "_pack_icon", .at = at, .scale = 0.9f});
        board::addNumber(this, amount, at + Vec2{16.5, -13}, anchor::kRight, 0.3f);
    }

    UIMPGPanelBase::init(true);
    setScale(scale() * 1.5f);
    return true;
}

void UIMPGPackPanel::exit() {
    game_->popPanelFromStack();
}
