// One row of cards that scrolls sideways between two arrows. It is laid out in its panel's coordinates, and a card
// hangs from its top-left corner.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/Layout.h"
#include "ui/UIShelf.h"

struct CardRowLayout {
    // By its bottom-left corner.
    stage::Rect view;
    // From one card's left edge to the next one's, so the gap is part of it.
    float pitch = 0;
    float gap = 0;
    stage::Vec2 leftArrow;
    stage::Vec2 rightArrow;
    // Room before the first card, for whatever else the owner adds to the scroll view.
    float lead = 0;
};

template <class T>
class UICardRow : public stage::Node {
public:
    bool init(stage::Node* parent, const CardRowLayout& layout, std::function<stage::Node*(const T&)> makeCard) {
        parent->addChild(this);
        scrollView_ = stage::make<stage::ScrollView>(stage::ScrollView::Direction::horizontal, layout.view.size());
        scrollView_->setPosition(layout.view.origin());
        scrollView_->setBounces(true);
        scrollView_->setShowsScrollBar(false);
        addChild(scrollView_);

        shelf_ = stage::make<UIShelf<T>>();
        shelf_->cellWidth = layout.pitch;
        shelf_->hGap = layout.gap;
        shelf_->perPage = shelf_->columns = kMostCards;
        shelf_->itemFactory = std::move(makeCard);
        shelf_->setPosition({layout.lead, layout.view.height});
        scrollView_->addChild(shelf_);

        leftArrow_ = ui::addSprite(this, {.frame = "arrow_horazontal_left", .at = layout.leftArrow});
        rightArrow_ = ui::addSprite(this, {.frame = "arrow_horazontal_right", .at = layout.rightArrow});
        return true;
    }

    // The row stays scrolled as far as it was.
    void setList(std::vector<T> items) {
        shelf_->setList(std::move(items));
        const stage::Vec2 scrolled = scrollView_->innerPosition();
        scrollView_->setInnerSize({shelf_->x() + shelf_->getPageShelfW(), scrollView_->size().height});
        scrollView_->setInnerPosition(scrolled);
    }

    stage::ScrollView* scrollView() const { return scrollView_; }
    stage::Sprite* leftArrow() const { return leftArrow_; }
    stage::Sprite* rightArrow() const { return rightArrow_; }

private:
    static constexpr int kMostCards = 99;

    stage::ScrollView* scrollView_ = nullptr;
    UIShelf<T>* shelf_ = nullptr;
    stage::Sprite* leftArrow_ = nullptr;
    stage::Sprite* rightArrow_ = nullptr;
};
