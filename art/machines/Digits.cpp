// Digits that lie on floors and walls.
#include "art/kit/Art.h"

namespace art {
namespace {

constexpr double kDigitPixels = 3;
constexpr Color kLit{0xb6ff8a};

/// `slope` is 0.5 on a wall that faces the lower left and -0.5 on one that faces the lower right.
void enterWallDigit(const std::string& name, const std::string& text, double slope, Color color) {
    Sheet("sceneobj2", kDigitPixels).frame(name, {12, 18}, [=](Canvas& c) {
        const auto wall = c.skewed(text == "%" ? 0.78 : 1, slope * (text == "%" ? 0.78 : 1), 0, 1, {6, 9});
        c.text(text, 0, 0, 14.5, color);
    });
}

}  // namespace

ART(digits) {
    for (int digit = 0; digit < 10; ++digit) {
        const std::string text = std::to_string(digit);
        enterWallDigit("service_number" + text, text, 0.5, kYellow);
        enterWallDigit("manufacturer_number" + text, text, -0.5, kLit);
        enterWallDigit("tele_head_num_" + text, text, 0.5, kLit);
        Sheet("sceneobj2", kDigitPixels).frame(named("base_numbers_%02d", digit), {56, 32}, [=](Canvas& c) {
            c.origin(26, 15.5);
            const auto floor = Iso(c).onTop({0, -3, 0});
            c.text(text, 0, 0, 30, Color(0xece6f2), 0x7d738c, 0.8);
        });
    }
    enterWallDigit("service_number10", "%", 0.5, kYellow);
    enterWallDigit("manufacturer_numberP", "%", -0.5, kLit);
    enterWallDigit("tele_head_num_colon", ":", 0.5, kLit);
}

}  // namespace art
