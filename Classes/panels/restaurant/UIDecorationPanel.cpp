/*
 * Shows the variants of a decoration as a sorted row of cards and applies the one the player
 * chooses. show() copies the decoration's record and gives each variant a state; the row then
 * builds its cards through makeCard. A card's onUse leads to commitUse, which passes the choice to
 * the model and closes the panel.
 */
#include "panels/restaurant/UIDecorationPanel.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/ThinkingDataBridge.h"
#include "core/events/RestaurantEvents.h"
#include "model/BVGameModel.h"
#include "world/VWDecoration.h"

using namespace stage;

bool UIDecorationPanel::init() {
    UIPanelBase::init(1020, 502);
    setTitle("装饰物");
    constexpr float kGap = 17;
    constexpr CardRowLayout kRow{.view = {-471, -484, 943, 401},
                                 .pitch = UIDecorationLi::kWidth + kGap,
                                 .gap = kGap,
                                 .leftArrow = {-489, -253},
                                 .rightArrow = {489, -253}};
    cards_ = make_auto<UICardRow<DecoMutantVO>>(this, kRow,
                                                [this](const DecoMutantVO& variant) { return makeCard(variant); });
    addCustomeListener(N_CLICK_APPLY_TO_ALL_DEC_PANEL, [this] { onClickApplyToAllDec(); });
    return true;
}

void UIDecorationPanel::show(VWDecoration* decoration) {
    decoration_ = decoration;
    // Taken before the list is built, because the variants point at this copy and not at the
    // node's record.
    record_ = *decoration->decorationVO;

    std::vector<DecoMutantVO> variants;
    for (int id = 0; id < decoration->numMutations(); ++id) {
        const bool owned = BVGameModel::getInstance()->isDecoBought(record_.resId, id);
        // The variant in place is marked as such even if isDecoBought says no.
        variants.push_back({&record_, id,
                            id == record_.mutantId ? DECO_IN_PLACE
                            : owned                ? DECO_OWNED
                                                   : DECO_NOT_OWNED});
    }
    sortDecoMutants(variants);
    cards_->setList(std::move(variants));
}

// The one in place, then those owned, then the rest; the cheapest first among each.
void UIDecorationPanel::sortDecoMutants(std::vector<DecoMutantVO>& variants) {
    // The negated state sorts DECO_IN_PLACE (-2) before DECO_OWNED (-1) and DECO_NOT_OWNED (0);
    // the price decides only between equal states.
    std::ranges::stable_sort(variants, {}, [](const DecoMutantVO& variant) {
        return std::pair(-variant.state, BVGameModel::getInstance()->getDecorationRawCashPrice(
                                             variant.decoration->resId, variant.mutantId));
    });
}

Node* UIDecorationPanel::makeCard(const DecoMutantVO& variant) {
    auto* card = make_auto<UIDecorationLi>();
    card->show(variant.decoration, variant.mutantId, variant.state);
    card->onUse = [this](int mutantId) { commitUse(mutantId); };
    return card;
}

void UIDecorationPanel::commitUse(int mutantId) {
    BVGameModel* model = BVGameModel::getInstance();
    // The floor is changed through the model alone, so it needs no live node. Any other decoration
    // is skipped once its node has gone, and the panel still closes.
    if (record_.resId == BVDecorationVO::kFloorResId) {
        model->replaceFloor(mutantId);
    } else if (decoration_) {
        decoration_->setMutantId(mutantId);
        model->decoSetMutant(record_.x, record_.y, record_.resId, mutantId);
        ThinkingDataBridge::addUserPorperty("dec_unlocked", 1);
    }
    commitFinished();
}
