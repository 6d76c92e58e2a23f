// Everyone who walks: standing and walking, from the front and the back, with and without a tray.
#include "art/kit/Art.h"
#include "art/parts/People.h"

namespace art {
namespace {

constexpr Size kFrame{80, 88};
constexpr double kFeetY = 81;
constexpr int kLevels = 5;
constexpr int kCustomerSheets = 4;
constexpr int kIdleFrames = 18;

// The returned drawing copies the pose but only refers to the look, so the look must outlive it.
Drawing portrayal(const Look& look, Pose pose) {
    return [&look, pose](Canvas& c) {
        c.origin(kFrame.w / 2, kFeetY);
        c.shadow(0, -0.5, look.width + pose.level + 4, 4.5, 0.3);
        drawPerson(c, look, pose);
    };
}

// Names the pictures of one view of one person. It refers to the sheet without owning it, so a
// Side must not outlast its sheet.
struct Side {
    const Sheet& sheet;
    std::string prefix;
    bool back, tray;

    std::string walk(int index) const {
        return prefix + named("%s_%s%02d", back ? "back" : "front", tray ? "t" : "", index);
    }
    // Puts "idle" between the prefix and the rest of the walk name, so front_00 becomes
    // idlefront_00 and front_t00 becomes idlefront_t00.
    std::string idle(int index) const { return prefix + "idle" + walk(index).substr(prefix.size()); }
};

/// Standing is the walk's passing pose, so a side takes three pictures, and one more for a blink.
void enterSide(const Side& side, const Look& look, int level) {
    const auto pose = [&](double t, Mood mood = Mood::Content) {
        Pose result = walking(t, side.back);
        result.tray = side.tray;
        result.level = level;
        result.mood = mood;
        return portrayal(look, result);
    };
    side.sheet.frame(side.idle(0), kFrame, pose(0));
    side.sheet.frame(side.walk(0), kFrame, pose(0.25));
    side.sheet.frame(side.walk(2), kFrame, pose(0.75));
    // Both passing steps of the four-step walk reuse the standing picture drawn at t 0.
    for (const int passing : {1, 3}) side.sheet.alias(side.walk(passing), side.idle(0));
    if (side.back || side.tray) return;
    // Frames 1 to 16 repeat the first and frame 17 blinks, so a long idle loop costs two pictures.
    for (int i = 1; i < kIdleFrames - 1; ++i) side.sheet.alias(side.idle(i), side.idle(0));
    side.sheet.frame(side.idle(kIdleFrames - 1), kFrame, pose(0, Mood::Blinking));
}

void shareSide(const Side& side, const Side& original) {
    side.sheet.alias(side.idle(0), original.idle(0));
    // Odd steps point straight at the original's standing picture, because its own odd steps are
    // aliases too.
    for (int i = 0; i < 4; ++i) side.sheet.alias(side.walk(i), i % 2 ? original.idle(0) : original.walk(i));
}

}  // namespace

ART(customers) {
    int kind = 0;
    for (const Look& look : customerLooks()) {
        // Spreads the customers over roles1 to roles4 in turn; the fifth look goes back to roles1.
        const Sheet sheet(named("roles%d", 1 + kind++ % kCustomerSheets));
        const auto prefix = [&](int level) { return named("%s_%d_", look.name, level); };
        for (int level = 1; level <= kLevels; ++level) {
            enterSide({sheet, prefix(level), false, false}, look, level);
            // One level's growth hardly shows from behind or behind a tray, and sharing those views halves the memory.
            const int drawnLevel = level < 3 ? 2 : 4;
            // The front view without a tray is missing here because it was entered above for every
            // level.
            for (const auto& [back, tray] : {std::pair{false, true}, {true, false}, {true, true}}) {
                const Side side{sheet, prefix(level), back, tray};
                if (level == drawnLevel) {
                    enterSide(side, look, level);
                } else {
                    // Levels 1 and 3 refer to pictures of levels 2 and 4, which are entered only
                    // on the following pass, so an alias can come before its picture.
                    shareSide(side, {sheet, prefix(drawnLevel), back, tray});
                }
            }
        }
    }
}

ART(walkingStaff) {
    const Sheet sheet("roles5");
    for (const bool back : {false, true}) {
        for (const bool tray : {false, true}) {
            enterSide({sheet, "npc1/npc1.0", back, tray}, lookOf("waiter"), 1);
            enterSide({sheet, "npc_ad", back, tray}, lookOf("tvMan"), 1);
        }
    }
}

}  // namespace art
