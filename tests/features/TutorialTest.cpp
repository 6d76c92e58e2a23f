// The tutorial's steps are played in tests/scenarios/features/.
#include "core/UTLanguage.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "features/BVNewbeGuide.h"
#include "tests/features/RunningGame.h"
#include "tests/playtest/Screen.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"
#include "world/VWMachineSlot.h"

namespace {

class Tutorial : public RunningGame {
protected:
    static BVNewbeGuide& guide() { return *BVNewbeGuide::getInstance(); }

    // Shows the text in the guide's dialog, finds the label that carries exactly this text and
    // checks its fit: shrunk to no less than about 0.85, nothing cut off, no glyph missing. The
    // dialog is closed again so that the next text starts without it. A text that no label shows
    // is a failure too, not a silent pass.
    static void expectToFit(const std::string& text) {
        guide().talk(text);
        for (const stage::Label* label : playtest::shown<stage::Label>()) {
            if (label->text() != text) continue;
            const stage::Label::Fit fit = label->fit();
            EXPECT_TRUE(fit.scale > 0.85f && !fit.overflows && fit.missingGlyphs == 0) << text;
            // Leaves the loop together with closing the dialog, so no label is touched afterwards.
            return UIMain::getInstance()->releaseShowingDialog();
        }
        ADD_FAILURE() << "not shown: " << text;
    }
};

TEST_F(Tutorial, EveryMachineAndCartHasAnIntroductionThatFitsTheDialog) {
    enter();
    for (const auto language : {UTLanguage::LANG_EN, UTLanguage::LANG_ZH}) {
        UTLanguage::setLang(language);
        for (const BVDetailedFoodMachineVO* machine : model().tables.setupList) {
            for (const int line : {1, 2, 3}) expectToFit(model().getFoodMachineDesc(kindOf(machine->id), line));
        }
        for (const auto& [id, cart] : model().tables.medicalCartKinds) {
            // The text's key holds the kind but not the level, so higher levels would only repeat
            // the same three texts.
            if (levelOf(id) > 1) continue;
            for (const int line : {0, 1, 2})
                expectToFit(tr(stage::format("medical_cart_desc_%d_%d", kindOf(id), line)));
        }
    }
    game.run("expect missing empty");
}

TEST_F(Tutorial, ARunThatEndedDuringTheFirstMachinesDialogDoesNotShowItAgain) {
    enter("given ext 1 machineF 0");
    EXPECT_TRUE(guide().isGuideDone());
}

TEST_F(Tutorial, ASickCustomerSkipsTheHospitalChapterWhenThereIsACartAlready) {
    // The cart and the patient are there before the game is entered. Nothing is tapped afterwards,
    // so the guide has to finish by itself.
    enter("given ext 1 hospital1 0\ngiven ext 1 sickCustomer3 0\ngiven cart 1001\ngiven patient 1001 1");
    EXPECT_TRUE(game.waitUntil([] { return guide().isGuideDone(); }, 30));
    EXPECT_FALSE(UIMain::getInstance()->isDialogShowing());
}

// When the chef asks for the plot behind the new counter, the plot is to be seen beside her and her speech box.
TEST_F(Tutorial, ThePlotThatTheChefAsksForStandsClearOfHerDialog) {
    game.run("given consent\nawait 20 scene cover\nenter\nawait 3 texts G欢迎1");
    // Each tap turns one page. Waiting for the page's text before the next tap keeps the taps and
    // the pages in step.
    for (const char* page : {"G欢迎2", "G欢迎3", "G欢迎4", "G欢迎5", "G欢迎5.1", "G欢迎6", "G欢迎7"})
        game.run(std::string("tap 500 400\nawait 2 texts ") + page);
    game.run(
        "tap 500 400\nwait 8\ntap-object VWCheckout\nwait 1\ntap-text 完成按钮\nawait 3 texts G生产线解开\nwait 1");

    VWMachineSlot* slot = BVScene::getInstance()->getMachineSlot(0, 0);
    ASSERT_NE(slot, nullptr);
    const stage::Rect hitArea = slot->getHitArea();
    const stage::Node* map = BVScene::getInstance()->map();
    // The hit area is in the map's coordinates, while `worldBox()` is in the world's. The origin
    // is converted and the size scaled: at a map scale of 0.5, a plot 100 wide covers 50.
    const stage::Rect plot{map->toWorld(hitArea.origin()), hitArea.size() * map->scale()};
    int covers = 0;
    for (const stage::Sprite* sprite : playtest::shown<stage::Sprite>()) {
        const bool speaks = sprite->frameName().starts_with("portrait_") || sprite->frameName() == "frame_dialogue";
        if (!speaks) continue;
        ++covers;
        EXPECT_FALSE(sprite->worldBox().intersects(plot)) << sprite->frameName();
    }
    // One portrait and one dialogue frame. Without this count the test would also pass with no
    // dialog on the screen, as the loop would compare nothing.
    EXPECT_EQ(covers, 2);
}

}  // namespace
