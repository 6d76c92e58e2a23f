/*
 * Draws a stretchable bubble and puts the icon named by iconName plus "_icon" on it.
 */
#include "boardgame/VWMPGBubble.h"

#include "ui/Layout.h"

bool VWMPGBubble::init(const std::string& iconName, bool) {
    ui::addFrame(this, {.frame = "bobble", .box = {0, 20, 150, 100}, .anchor = stage::anchor::kBottomLeft})
        ->setCapInsets({30, 18, 2, 2});
    ui::addSprite(this, {.frame = iconName + "_icon", .at = {75, 75}});
    return true;
}
