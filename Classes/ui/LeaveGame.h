// The way out of the game that the cover and the settings share.
#pragma once

#include "core/Bridge.h"
#include "core/UTLanguage.h"

// Asks through the screen's `showConfirm`, except for the stores that forbid a question of our own.
template <class Screen>
void leaveGame(Screen* screen) {
    const bool leavesUnasked = Bridge::getAppName() == "com.zenvoro.quillmoor.nearme.gamecenter" ||
                               Bridge::getFlavor() == "fourPlays" || Bridge::getPlatformName() == "pellimo";
    if (leavesUnasked) return Bridge::onExitGame();
    screen->showConfirm(tr("exitgame_confirm"), [](bool confirmed) {
        if (confirmed) Bridge::onExitGame();
    });
}
