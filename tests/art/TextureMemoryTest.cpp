// What the running game holds on the graphics card, with every sheet uploaded as it is loaded.
#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <iostream>
#include <map>
#include <set>

#include "engine/platform/Files.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/SpriteFrame.h"
#include "tests/playtest/Driver.h"

namespace {

using namespace stage;

constexpr long kMegabyte = 1'000'000;
constexpr long kBudget = 300 * kMegabyte;
// A sheet or two of the largest.
constexpr long kMostKeptFree = 40 * kMegabyte;

class TextureMemory : public testing::Test {
protected:
    void SetUp() override {
        game.run("given consent\ngiven tutorial done\ngiven tickets 1000");
        game.launch();
        draw();
        Texture::setUploadsOnLoad(true);

        const auto folder = std::filesystem::path(files::find("UI.plist")).parent_path();
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (file.path().extension() != ".plist" || !exists(std::filesystem::path(file).replace_extension(".png")))
                continue;
            const Value sheet = loadPropertyList(file.path().filename().string());
            for (const auto& [name, frame] : sheet["frames"].asMap()) frameNames.insert(name);
        }
    }
    void TearDown() override { Texture::setUploadsOnLoad(false); }

    void draw() { game.shot(game.options().profile / "frame.png"); }

    void expectSheetsWithinBudget(const char* where) {
        draw();
        std::set<const Texture*> pages;
        for (const std::string& name : frameNames) {
            if (const SpriteFrame* frame = SpriteFrame::find(name)) pages.insert(frame->texture());
        }
        long bytes = 0;
        for (const Texture* page : pages) bytes += page->bytesOnCard();
        std::cout << where << ": " << bytes / kMegabyte << " MB\n";
        EXPECT_LE(bytes, kBudget) << where;
        EXPECT_GT(bytes, kBudget / 2) << "the sheets were not uploaded";
        expectDecodedPicturesReturned(where);
    }

    // The pictures are decoded on other threads and freed on the game's once uploaded. What the heaps then keep free
    // still counts as the process's memory.
    static void expectDecodedPicturesReturned(const char* where) {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer's allocator stands in for the C library's, whose figures then read nothing.
        std::cout << where << ": the heaps go unmeasured under the address sanitizer\n";
#elif defined(__GLIBC__)
        const long keptFree = static_cast<long>(mallinfo2().fordblks);
        std::cout << where << ": " << keptFree / kMegabyte << " MB free in the heaps\n";
        EXPECT_LE(keptFree, kMostKeptFree) << where;
#endif
    }

    playtest::Driver game;
    std::set<std::string> frameNames;
};

TEST_F(TextureMemory, TheSheetsKeepToTheBudgetAndLoadingScreensAreFreed) {
    const Weak<Texture> launchPicture = Texture::load("launchBG.png");
    game.run("await 10 scene cover\nwait 0.1");
    EXPECT_FALSE(launchPicture);
    expectSheetsWithinBudget("cover");

    const Weak<Texture> cover = SpriteFrame::named("cover/Icon")->texture();
    game.run("enter\nwait 4");
    EXPECT_FALSE(cover);
    expectSheetsWithinBudget("restaurant");

    const Weak<Texture> tripPicture = Texture::load("mpg_loading_l1.png");
    game.run("start-trip 0");
    EXPECT_FALSE(tripPicture);
    expectSheetsWithinBudget("board");

    game.run("tap-frame MPGExitBtn\nawait 1 scene restaurant");
    expectSheetsWithinBudget("restaurant again");
    EXPECT_GT(SpriteFrame::named("pantry_00")->texture()->bytesOnCard(), 0);
}

}  // namespace
