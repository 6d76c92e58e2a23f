// The five sauce places in a line's panel, laid out in that panel's coordinates. A tap unlocks a place, fills it from
// the warehouse or empties it.
#pragma once

#include <array>

#include "core/Events.h"
#include "engine/scene/Node.h"

struct BVLineVO;
struct SauceStackVO;
class UIStack;

class UILineSauceRow : public stage::Node {
public:
    bool init(BVLineVO* line);

private:
    void setUpSauceFrame();
    void showTutorialHint();
    void setUpSauceUsage();
    void addSauce(const SauceStackVO& stack, const stage::Rect& place);

    void onLockClick();
    void onPlaceClick(std::size_t place);
    void onAddSauceButton();
    void onClickSauce(int uniqueId);
    void onRemoveSauceButton(int uniqueId);

    BVLineVO* line_ = nullptr;
    std::array<UIStack*, 5> places_{};
    // What the places hold, drawn anew after every change.
    stage::Node* contents_ = nullptr;
    Listeners listeners_;
};
