// The strip along the HUD's top edge: the three counters, the online status, the accountant's tips, the speed-up packs
// and the real-name button. Its origin is the screen's top-left corner.
#pragma once

#include <cstdint>

#include "core/Events.h"
#include "core/events/Payloads.h"
#include "engine/scene/Node.h"
#include "ui/UTRollLabel.h"
#include "world/DropType.h"

namespace stage {
class Button;
class Sprite;
}  // namespace stage

class UIAccountentBar;
class UIOnLineStatusIcon;

class UITop : public stage::Node {
public:
    bool init();

    // Only a picture: the counters follow the model. With `raise` the bar lies over the panels during the flight.
    void flyDrop(eDropType type, const DropVO* drop, bool shortFlight, bool raise);
    void addCashToAccountant(std::int64_t amount);
    void onNpcActive();
    void updateSpeedUpButtonCount();
    void setRealNameBtnShow(bool show);

    UTRollLabel cashRoll;
    UTRollLabel renqiRoll;
    UTRollLabel ticketRoll;

private:
    void addCashCounter();
    void addRenqiCounter();
    void addTicketCounter();
    void addStatusIcon();
    void addSpeedUpButtons();
    void addRealNameButton();

    void onOilInfoClick();
    void onCloudSaved(bool succeeded);
    void onOffline();
    void refreshRealNameLeftTime(int seconds);
    void showAmount(int amount, stage::Vec2 position);
    void onFlyFinished(bool raised);

    Listeners listeners_;
    stage::Sprite* cashFrame_ = nullptr;
    stage::Sprite* cashIcon_ = nullptr;
    stage::Sprite* renqiIcon_ = nullptr;
    stage::Sprite* ticketIcon_ = nullptr;
    UIOnLineStatusIcon* statusIcon_ = nullptr;
    UIAccountentBar* accountantBar_ = nullptr;
    stage::Button* normalSpeedUp_ = nullptr;
    stage::Button* superSpeedUp_ = nullptr;
    stage::Button* realNameButton_ = nullptr;
    stage::Label* realNameClock_ = nullptr;
    int raisedFlights_ = 0;
};
