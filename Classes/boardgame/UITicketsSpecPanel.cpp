/*
 * Lays out the explanation of the tickets, with the text on the right and a looping picture on the
 * left.
 */
#include "boardgame/UITicketsSpecPanel.h"

#include "BVResUtil.h"
#include "boardgame/BoardViews.h"

using namespace stage;

bool UITicketsSpecPanel::init() {
    UIPanelBase::init(565, 398);
    setTitle("mpg_ticket_spec_UI");
    addFrame({.box = {0, -228, 517, 285}, .anchor = anchor::kCentre});
    addLabel({.key = "mpg_ticket_desc",
              .size = 22,
              .box = {130, -227, 230, 270},
              .align = HAlign::left,
              .anchor = anchor::kCentre});
    addSprite({.frame = "ticketFrameBG", .at = {-124, -227}, .scale = 1.4f});
    // The sprite starts with a still frame, which is sharpened before the loop takes over the
    // picture.
    Sprite* scene = addSprite({.frame = BVResUtil::getMPGTicketDescFirst(), .at = {-128, -227}, .scale = 1.5f});
    board::sharpen(scene->frame());
    board::loop(scene, BVResUtil::getMPGTicketDescAnim());
    return true;
}
