// The colours that several screens share.
#pragma once

#include "engine/base/Color.h"

namespace palette {

inline constexpr stage::Color kGuideSquare{80, 80, 80, 255};
// Floating alerts and the text barrage.
inline constexpr stage::Color kAlert{204, 15, 1, 255};
// The two text colours of the line, machine, booth, cart and unlock panels.
inline constexpr stage::Color kWarning{255, 100, 83, 255};
inline constexpr stage::Color kLightGrey{200, 200, 200, 255};
// Headings and captions on the plum cards: a magenta light enough to be read there.
inline constexpr stage::Color kAccent{255, 170, 240, 255};
inline constexpr stage::Color kTaskDone{99, 255, 95, 255};

}  // namespace palette
