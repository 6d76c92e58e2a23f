// The five vehicles that pass by, each seen from the front (heading to the lower right) and from behind.
#include "art/rooms/Decoration.h"

namespace art {
namespace {

constexpr double kHalfWidth = 24, kClearance = 9, kBonnet = 31;

struct Vehicle {
    Color body, cabin;
    double half;                ///< Of its length.
    double cabinFrom, cabinTo;  ///< Measured from the middle toward the nose.
    double cabinHeight;
    int windows;
    const char* load;
    double loadAt;
    bool loadOnRoof;
};

constexpr Vehicle kVehicles[] = {
    {kGold, kGold, 46, -28, 20, 24, 2, "🧳", -4, true}, {kPink, kCream, 50, -48, 34, 34, 3, "🍦", -8, true},
    {kGreen, kGreen, 52, 0, 32, 26, 1, "🍉", -27, false},  {kRed, kCream, 58, -57, 55, 34, 5, nullptr, 0, true},
    {kSky, kWhite, 42, -30, 16, 23, 2, "🦆", -7, true},
};

void drawWheels(Canvas& c, Iso& s, const Vehicle& vehicle) {
    for (const double x : {18 - vehicle.half, vehicle.half - 18}) {
        // The inner disc comes first and the one 3 further out covers most of it, so the rim that
        // stays visible reads as the wheel's thickness. The centre is 11 up, which is the radius,
        // so the wheels stand on the ground.
        for (const double y : {kHalfWidth - 1, kHalfWidth + 2}) {
            const auto side = s.onLeft({x, y, 11});
            c.flat(circle(0, 0, 11), kCharcoal, {.line = 0.8});
            c.fill(circle(0, 0, 6), kCream);
            c.fill(circle(0, 0, 3), kSlate);
        }
    }
}

void drawCabin(Canvas& c, Iso& s, const Vehicle& vehicle, double heading) {
    const double length = vehicle.cabinTo - vehicle.cabinFrom, height = vehicle.cabinHeight;
    // Turns the cabin about the vehicle's middle. The first vehicle's cabin, from -28 to 20, is 48
    // long and centred at -4 when seen from the front, or at 4 from behind.
    const double middle = heading * (vehicle.cabinFrom + vehicle.cabinTo) / 2;
    const Paint glass = vertical(-height, 0, kBlue.light(0.3), kGlass);
    s.block({middle, 0, kBonnet}, {length, 2 * kHalfWidth - 4, height}, vehicle.cabin, {.round = 7});
    {
        const auto side = s.onLeft({middle, kHalfWidth - 2, kBonnet});
        // Leaves 6.5 free at either end and 3 between panes. For a length of 48 and two windows a
        // pane takes 19, and the glass runs from -17.5 to 17.5.
        const double pane = (length - 10) / vehicle.windows;
        for (int i = 0; i < vehicle.windows; ++i) {
            c.flat(rect(6.5 - length / 2 + i * pane, 5 - height, pane - 3, height - 9, 3), glass, {.line = 0.6});
        }
    }
    {
        // The end toward the viewer is the windscreen when `heading` is 1 and the rear window when
        // it is -1, so the bear appears in the first case only.
        const auto end = s.onRight({middle + length / 2, 0, kBonnet});
        c.flat(rect(-16, 5 - height, 32, height - 9, 3), glass, {.line = 0.6});
        if (heading > 0) c.emoji("🐻", 5, -11, 14, 0);
    }
    s.block({middle, 0, kBonnet + height}, {length - 2, 2 * kHalfWidth - 6, 4}, vehicle.body,
            {.round = 8, .taper = 0.92});
}

void drawVehicle(Canvas& c, const Vehicle& vehicle, double heading) {
    Iso s(c);
    s.shadow(-vehicle.half, -kHalfWidth, 2 * vehicle.half, 2 * kHalfWidth + 4);
    s.block({0, 0, kClearance - 1}, {2 * vehicle.half + 5, 2 * kHalfWidth + 1, 5}, kSteel, {.round = 9});
    s.block({0, 0, kClearance + 3}, {2 * vehicle.half, 2 * kHalfWidth, kBonnet - kClearance - 3}, vehicle.body,
            {.round = 9});
    {
        const auto end = s.onRight({vehicle.half, 0, 21});
        c.flat(circle(13, 0, heading > 0 ? 4.5 : 3.2).paired(), heading > 0 ? kYellow.light(0.5) : kRed, {.line = 0.8});
        c.flat(rect(-6, -1, 12, 6, 2), heading > 0 ? kSteel : kCream, {.line = 0.6});
    }
    drawWheels(c, s, vehicle);
    const auto load = [&](double height) {
        if (vehicle.load)
            drawItem(c, vehicle.load, {heading * vehicle.loadAt, 0, height}, vehicle.loadOnRoof ? 32 : 42);
    };
    // Things are painted from far to near. The third vehicle's load sits 27 behind the middle:
    // from the front it is further off than the cabin and goes first, from behind it is nearer and
    // goes last.
    if (!vehicle.loadOnRoof && heading > 0) load(kBonnet - 3);
    drawCabin(c, s, vehicle, heading);
    if (!vehicle.loadOnRoof && heading < 0) load(kBonnet - 3);
    // The roof slab is 4 thick and starts at the cabin's top, so the load sinks 1 into it.
    if (vehicle.loadOnRoof) load(kBonnet + vehicle.cabinHeight + 3);
}

}  // namespace

ART(vehicles) {
    int number = 1;
    for (const Vehicle& vehicle : kVehicles) {
        // The number and direction are filled in first and `%02d` is added for the frame, as in
        // `vehicles1_f%02d`. The closure holds its own copy of the vehicle.
        for (const double heading : {1, -1}) {
            // The frames differ by whole pixels only, so the sheet stores one picture for both.
            outdoors().frames(named("vehicles%d_%c", number, heading > 0 ? 'f' : 'b') + "%02d", 2, {192, 180},
                              [=](Canvas& c, int frame, double) {
                                  c.origin(96, 128 - frame * 0.5);
                                  drawVehicle(c, vehicle, heading);
                              });
        }
        ++number;
    }
}

}  // namespace art
