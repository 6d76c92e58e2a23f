// What the account panels and the cover's cloud download do to saves and logins, which a scenario cannot see.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/EditBox.h"
#include "model/BVGameModel.h"
#include "model/Login.h"
#include "model/SaveFiles.h"
#include "net/BVNetworkService.h"
#include "panels/shop/UIIdVerifyPanel.h"
#include "panels/shop/UISaveMigrationPanel.h"
#include "tests/net/NetFixture.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/UIMain.h"

namespace {

constexpr const char* kAnn = "ann@example.org";

// Runs the whole game against its network service. Most tests mark a save by its cash and later
// read that cash back, to tell which save is in use and whether it was written.
class AccountPanels : public testing::Test {
protected:
    static BVGameModel& model() { return *BVGameModel::getInstance(); }
    static BVNetworkService& service() { return *BVNetworkService::getInstance(); }
    static UIMain& hud() { return *UIMain::getInstance(); }

    // Writes to the database itself and not to the running model, as the reading below does.
    static void storeCash(int cash) { model().updateRow("resturant", 1, {{"cash", std::to_string(cash)}}); }
    static std::string storedCash() { return model().selectRows("resturant").at(0).text("cash"); }

    // Without the frames of a tap, in which the reply to a request would arrive.
    static void click(const char* captionKey) {
        for (BVButton* button : playtest::shown<BVButton>()) {
            // Compares the translated caption, and runs the button's handler at once without a
            // touch.
            if (button->getLabel()->text() == tr(captionKey)) return button->clickHandler();
        }
        FAIL() << "no button " << captionKey;
    }

    bool succeeds(const std::function<void(BVNetworkService::Callback)>& request) {
        // Shared with the callback, so a reply that comes after the wait still writes to living
        // memory. The value starts as false, so no reply in time counts as a failure.
        const auto ok = std::make_shared<bool>();
        request([ok](const MetaResponse& response) { *ok = response.ok; });
        game.wait(0.3);
        return *ok;
    }
    bool upload(const BVGameModel::Bytes& file) {
        return succeeds([&](auto done) { service().uploadData(file, done); });
    }

    void reachCover() { game.run("await 15 texts 在线提示"); }
    void enter() { game.run("given tutorial done\nenter\nwait 2"); }

    void askForCloudDownload() {
        game.run("tap-frame option\nwait 0.5\ntap-frame cloud_download_cl\nawait 2 panels UIAlert\nwait 0.5");
    }

    // Leaves the device free for her.
    void signUpAnn() {
        ASSERT_TRUE(succeeds([](auto done) { service().releaseBindingInServerAuto(done); }));
        ASSERT_TRUE(succeeds([](auto done) { service().signUp(kAnn, "sesame", done); }));
    }
    // Field 1 takes the address and field 2 the password.
    void fillInAnn() { game.run(std::string("open-login\nwait 0.5\nfill 2 sesame\nfill 1 ") + kAnn); }

    playtest::Driver game;
};

TEST_F(AccountPanels, TheCoverDownloadsTheCloudSaveAndLetsNobodyInMeanwhile) {
    reachCover();
    model().checkSaveData();
    storeCash(222);
    // The cloud gets the save with 222 before the local one is changed to 111, so the two can be
    // told apart afterwards.
    ASSERT_TRUE(upload(model().getZippedSqlite()));
    storeCash(111);
    askForCloudDownload();

    click("确定按钮");
    // Lets the request finish but keeps its reply back. The download is thus still under way while
    // the cover is tapped, and the local save must stay as it was.
    stage::http::waitUntilIdle();
    const auto heldReplies = stage::http::takeCompletions();
    game.run("wait 0.5\ntap 568 60\nwait 1.5\nexpect scene cover");
    EXPECT_EQ(storedCash(), "111");

    // Delivering the kept replies completes the download, and the game entered next has the 222 of
    // the cloud.
    for (const auto& deliver : heldReplies) deliver();
    game.run("expect texts 下载数据成功\nback\nwait 0.5\nenter\nexpect cash 222");
}

TEST_F(AccountPanels, ABrokenCloudSaveLeavesTheLocalOneAndUnlocksTheCover) {
    reachCover();
    storeCash(111);
    BVGameModel::Bytes file = model().getZippedSqlite();
    // Half of a packed save arrives intact as a file but cannot be used as a save.
    file.resize(file.size() / 2);
    ASSERT_TRUE(upload(file));
    askForCloudDownload();
    // Entering afterwards also shows that the cover is no longer locked.
    game.run("tap-text 确定按钮\nawait 2 texts cloud_save_set_aside\nback\nwait 0.5\nenter\nexpect cash 111");
}

TEST_F(AccountPanels, AnEditInMidChainSwitchesNoAccountAndThePasswordReachesNoFile) {
    reachCover();
    signUpAnn();
    fillInAnn();
    // Starts the login without running a frame, so the text is changed before the first reply is
    // handled. The chain has to go on with the address it began with.
    click("登陆");
    playtest::shown<stage::EditBox>().front()->setText("bob@example.org");
    game.run("await 2 panels empty");

    EXPECT_EQ(BVGameModel::loggedInAccount(), kAnn);
    EXPECT_THAT(model().getDatabasePath(), testing::HasSubstr(kAnn));
    EXPECT_EQ(login::password(), "sesame");
    game.wait(1);
    // grep returns 0 when it finds the word, so any other result is wanted. The second before it
    // gives the game time to write its files.
    EXPECT_NE(std::system(("grep -rq sesame " + game.options().profile.string()).c_str()), 0);

    // The remembered password belongs to one account; once another account is set it is no longer
    // handed out.
    stage::settings().set(login::kAccountSetting, "automatic");
    EXPECT_EQ(login::password(), "");
}

TEST_F(AccountPanels, ACloudSaveThatCannotBeUsedIsSetAsideAndTheAccountGoesOnWithTheSharedSave) {
    reachCover();
    signUpAnn();
    // The login comes first so that the upload goes to her account.
    ASSERT_TRUE(succeeds([](auto done) { service().logIn(kAnn, "sesame", done); }));
    // Three bytes that are no save at all.
    ASSERT_TRUE(upload({1, 2, 3}));
    fillInAnn();
    game.run("tap-text 登陆\nawait 2 texts cloud_save_set_aside\nexpect nodes not UIIndicator");

    const std::string folder = stage::files::writablePath() + kAnn + "/";
    // The unusable file is kept byte for byte beside her save, and her save.db is a copy of the
    // shared one.
    EXPECT_EQ(save::getFileByName(folder + "cloudSave.refused"), BVGameModel::Bytes({1, 2, 3}));
    EXPECT_EQ(model().getDatabasePath(), folder + "save.db");
    EXPECT_EQ(BVGameModel::loggedInAccount(), kAnn);
    EXPECT_EQ(save::getFileByName(folder + "save.db"), save::getFileByName(stage::files::writablePath() + "save.db"));
    game.run("tap-text 警告确认按钮\nwait 0.5\nenter");
}

TEST_F(AccountPanels, ALoginFollowsTheAccountToItsRegion) {
    reachCover();
    signUpAnn();
    const serverInfo home = service().getCurrentLogInServer();
    service().changeLoginServer(service().getServerListFromCenter().at(kEurope));
    // Makes sure that the change to Europe really left her home server; otherwise the last check
    // would prove nothing.
    ASSERT_NE(service().getCurrentLogInServer(), home);
    fillInAnn();
    game.run("tap-text 登陆\nawait 2 panels empty");

    EXPECT_EQ(BVGameModel::loggedInAccount(), kAnn);
    EXPECT_EQ(service().getCurrentLogInServer(), home);
}

TEST_F(AccountPanels, ASignUpGoesOnWhenTheAddressIsBoundAlready) {
    reachCover();
    ASSERT_TRUE(succeeds([](auto done) { service().releaseBindingInServerAuto(done); }));
    ASSERT_TRUE(succeeds([](auto done) { service().signUp("bob", "sesame", done); }));
    // Her address is now bound to another account. Signing up with it must still end in a login
    // under that address.
    ASSERT_TRUE(
        succeeds([](auto done) { service().bindingInfoToAccounnt("email", kAnn, "bob", "sesame", done, false); }));
    fillInAnn();
    game.run("tap-text 注册\nawait 2 panels empty");
    EXPECT_EQ(BVGameModel::loggedInAccount(), kAnn);
}

TEST_F(AccountPanels, ARefusedCloudSaveEndsTheLoginButAnUnansweredCheckDoesNot) {
    reachCover();
    const std::string first = login::account();
    ScriptedServer servers;
    const auto answer = [&](RpcEnum rpc, const std::string& body) { servers.answer(static_cast<int>(rpc), body); };
    const std::string ok = wire::u16(ResultCode::Success);
    // The login reply is the result code, the user number, the fields of the game server and one
    // more number.
    answer(RpcEnum::LogIn, ok + wire::u32(42) + servers.serverFields(kAsia) + wire::u32(7));
    answer(RpcEnum::GameLogIn, ok);
    answer(RpcEnum::SaveServer, servers.serverFields(kEurope));
    answer(RpcEnum::CloudSaveAbility, wire::u16(ResultCode::CloudSaveRefused));
    answer(RpcEnum::RecordTime, wire::u32(0) + wire::u32(0));
    // From here on the service talks to the scripted server, so the answers had to be prepared
    // before.
    service().changeLoginServer({.address = servers.addresses[kAmerica], .port = kServerPort});

    fillInAnn();
    game.run("tap-text 登陆\nawait 2 texts SVR_ERR_127\nexpect nodes not UIIndicator\nback\nwait 0.5");
    // After the refusal the old account is still set and no folder was made for the new one.
    EXPECT_EQ(login::account(), first);
    EXPECT_FALSE(std::filesystem::exists(stage::files::writablePath() + kAnn));

    // The same check now fails without an answer, which is no refusal, so the login goes through.
    servers.fail(std::to_string(static_cast<int>(RpcEnum::CloudSaveAbility)));
    game.run("tap-text 登陆\nawait 2 panels empty");
    EXPECT_EQ(BVGameModel::loggedInAccount(), kAnn);
}

TEST_F(AccountPanels, InTheGameARefusedLoginGoesOnSavingAndAnAcceptedOneRestarts) {
    enter();
    const std::string first = login::account();
    fillInAnn();
    // The device is still bound to the first player, and cancelling the question leaves that
    // player logged in.
    game.run("tap-text 注册\nawait 2 texts 设备绑定重复提示\nwait 0.5\ntap-text 取消按钮\nwait 0.5");
    EXPECT_EQ(BVGameModel::loggedInAccount(), first);
    // Shows that writing was not left suspended by the abandoned login.
    storeCash(111);
    EXPECT_EQ(storedCash(), "111");

    ASSERT_TRUE(succeeds([](auto done) { service().releaseBindingInServerAuto(done); }));
    game.run("tap-text 登陆\nawait 2 texts 游戏内登录强制重启提示");
    // Once the account has changed, the running game may no longer write, or the old player's
    // state would end up in the new account's save. The restart follows.
    EXPECT_TRUE(model().writesSuspended);
    EXPECT_EQ(BVGameModel::loggedInAccount(), kAnn);
    game.run("await 4 scene ended");
}

TEST_F(AccountPanels, AnUploadThatOverwritesNothingGoesUnasked) {
    enter();
    signUpAnn();
    ASSERT_TRUE(succeeds([](auto done) { service().logIn(kAnn, "sesame", done); }));
    // Her account has no cloud save yet, so the upload succeeds without a question to confirm.
    game.run("tap-frame option\nwait 0.5\ntap-frame cloud_upload_cl\nawait 2 texts 上传数据成功");
}

TEST_F(AccountPanels, MigrationMeasuresWhenReopenedDuringASpeedTest) {
    enter();
    // The panel is closed and replaced at once, while the measurement it started is still running.
    // The second panel has to get its own figures: none after one second, but there within three
    // more.
    hud().showPanelOnStack(make_auto<UISaveMigrationPanel>());
    hud().popAllPanels();
    hud().showPanelOnStack(make_auto<UISaveMigrationPanel>());
    game.run("wait 1\nexpect texts not has ms)\nawait 3 texts has ms)");
}

// A long region name does not make its button's writing smaller than its neighbours'.
TEST_F(AccountPanels, MigrationWritesEveryRegionAtOneSize) {
    enter();
    hud().showPanelOnStack(make_auto<UISaveMigrationPanel>());
    game.run("await 3 texts has ms)");
    std::set<float> sizes;
    for (BVButton* button : playtest::shown<BVButton>()) {
        const stage::Label* caption = button->getLabel();
        if (!caption->text().ends_with("ms)")) continue;
        EXPECT_FALSE(caption->fit().overflows) << caption->text();
        // A label may be scaled down to fit, so the size on the screen is the font size times that
        // scale.
        sizes.insert(caption->fontSize() * caption->fit().scale);
    }
    // This also fails when no button had a time on it, as the set would then be empty.
    EXPECT_EQ(sizes.size(), 1u);
}

TEST_F(AccountPanels, APlayerOutOfTimeSeesOnlyTheRealNameFormUntilVerified) {
    game.run("given player unverified");
    enter();
    std::vector<std::string> submitted;
    const auto onSubmit = [&](const std::string& name, const std::string& number) {
        submitted.push_back(name + number);
    };
    hud().showPanelOnStack(make_auto<UIIdVerifyPanel>(onSubmit, true));
    game.run("wait 0.5\nexpect nodes not UITop\nfill 1 王小明");
    game.run("tap-text 提交认证\nexpect texts 请将实名认证信息填写完整后再提交\nback\nwait 0.5");
    game.run("fill 2 1234\ntap-text 提交认证\nback\nwait 0.5\nexpect panels UIIdVerifyPanel");
    // The attempt with only the name filled in never reached the callback. The complete one did,
    // once, and the panel stayed open afterwards.
    EXPECT_THAT(submitted, testing::ElementsAre("王小明1234"));

    // The birthday marks the player as verified. It is set before the panel is removed, and then
    // the top bar and the restaurant can appear.
    model().setSaveRealNameBirthDay(1);
    hud().popAllPanels();
    game.run("wait 0.5\nexpect nodes UITop\nexpect nodes TileMap");
}

}  // namespace
