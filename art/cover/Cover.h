// What the cover and the loading screens share.
#pragma once

#include "art/kit/Art.h"
#include "art/parts/People.h"

namespace art {

/// A text as one outline centred on (x, y), with its letters hopping and leaning a little.
Path bouncyLettering(const std::vector<std::string>& letters, double x, double y, double size);
/// Someone standing on (x, y); `facingRight` mirrors them.
void stand(Canvas& c, const std::string& look, double x, double y, double scale, const Pose& pose,
           bool facingRight = false);
void tree(Canvas& c, double x, double foot, double scale, Color leaves);
void puff(Canvas& c, double x, double y, double radius, double opacity = 1);

}  // namespace art
