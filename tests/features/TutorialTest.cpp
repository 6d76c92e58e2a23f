// The tutorial's steps are played in tests/scenarios/features/.
#include "core/UTLanguage.h"
#include "engine/text/Label.h"
#include "features/BVNewbeGuide.h"
#include "tests/features/RunningGame.h"
#include "tests/playtest/Screen.h"
#include "ui/UIMain.h"

namespace {

class Tutorial : public RunningGame {
protected:
    static BVNewbeGuide& guide() { return *BVNewbeGuide::getInstance(); }

    static void expectToFit(const std::string& text) {
        guide().talk(text);
        for (const stage::Label* label : playtest::shown<stage::Label>()) {
            if (label->text() != text) continue;
            const stage::Label::Fit fit = label->fit();
            EXPECT_TRUE(fit.scale > 0.85f && !fit.overflows && fit.missingGlyphs == 0) << text;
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
    enter("given ext 1 hospital1 0\ngiven ext 1 sickCustomer3 0\ngiven cart 1001\ngiven patient 1001 1");
    EXPECT_TRUE(game.waitUntil([] { return guide().isGuideDone(); }, 30));
    EXPECT_FALSE(UIMain::getInstance()->isDialogShowing());
}

}  // namespace
