// The bubble over a world object: a text, a row of foods or a clock. It keeps its size on the screen, and unless it is
// "always visible" it shows only when the player has zoomed in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/UIOnSyncSceneBase.h"

namespace stage {
class Label;
class Sprite;
}  // namespace stage

class UIHeadChat : public UIOnSyncSceneBase {
public:
    using Names = std::vector<std::string>;

    bool init();

    // With `seconds` above 0 the bubble expires, whatever it shows by then.
    void setText(const std::string& text, float seconds, bool alwaysVisible);
    void setFoodList(const Names& foods, const Names& greyed, float seconds);
    // The greyed foods that are being prepared are uncovered one after the other, in `total` seconds.
    void setFoodList(const Names& foods, const Names& greyed, const Names& preparing, float seconds, int total);
    void changeToClockText();
    void setAlwaysVisible(bool alwaysVisible);

    void makeHigherTfPosition();
    void makeMedicalCartPosition();

    void hideAndRemoveSelf();
    void update(float seconds) override;

private:
    void useLabel(stage::Label* label);
    void updateChrome(stage::Size content, float seconds);
    void expireAfter(float seconds);
    void removeAndNotifyParent();
    void adaptToZoom();
    void keepClearOfTheEdges();
    bool isSpeakerOnScreen() const;

    // What the slide that keeps the bubble clear of the edges was worked out from.
    struct Placement {
        bool shown = false;
        stage::Size screen;
        stage::Vec2 speaker;
        bool speakerPlaced = false;
        stage::Vec2 origin;
        float scale = 1;
        stage::Vec2 balloon;
        stage::Rect background;
        bool textMode = false;
        bool operator==(const Placement&) const = default;
    };
    std::optional<Placement> placement_;

    // Each is made when it is first needed.
    stage::Label* label_ = nullptr;
    stage::Sprite* textBackground_ = nullptr;
    stage::Sprite* foodBackground_ = nullptr;
    stage::Sprite* pointer_ = nullptr;

    stage::Node* slide_ = nullptr;    // holds the balloon and the foods; the pointer follows it only down
    stage::Node* balloon_ = nullptr;  // holds the label and the backgrounds
    stage::Node* foodRow_ = nullptr;
    bool textMode_ = false;
    bool isClock_ = false;
    bool alwaysVisible_ = false;
};
