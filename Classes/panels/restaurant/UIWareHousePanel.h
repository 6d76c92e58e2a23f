// The sauce warehouse as a grid of slots, one stack in each. Pressing a sauce describes it; when the panel was opened
// to choose one, letting go chooses it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/widgets/Button.h"
#include "ui/UIPanelBase.h"

struct BVWareHouseVO;
struct SauceStackVO;
class UIStack;

class UIWareHousePanel : public UIPanelBase {
public:
    bool init();
    void setVO(BVWareHouseVO* wareHouse);

    // The stacks, by unique id, that are greyed and cannot be chosen.
    void setDisableList(std::vector<int> uniqueIds);
    bool checkIfIdInTheList(int uniqueId) const;
    // The callback gets the chosen stack's unique id.
    void enableClickEvent(std::function<void(int)> onChoice) { onChoice_ = std::move(onChoice); }

    void onRemoveFromStack() override;

private:
    static constexpr int kSlotCount = 20;

    struct Slot {
        UIStack* box = nullptr;
        // Both null in an empty slot. The button's tag is the stack's unique id.
        stage::Button* sauce = nullptr;
        stage::Label* count = nullptr;
    };

    void onWareHouseDataChanged();
    void showStack(Slot& slot, const SauceStackVO& stack);
    void emptySlot(Slot& slot);
    void greyDisabledSauces();
    void showTutorialHint();
    void offerOneMoreSlot();

    void onSauceClick(stage::Button* sauce, stage::Widget::TouchPhase phase);
    void showSuaceDescDialog(stage::Button* sauce);
    void hideSauceDescDialog();

    std::array<Slot, kSlotCount> slots_;
    BVWareHouseVO* wareHouse_ = nullptr;
    std::vector<int> disabledIds_;
    std::function<void(int)> onChoice_;
    stage::Weak<stage::Node> tooltip_;
    int describedId_ = 0;
    bool hintShown_ = false;
};
