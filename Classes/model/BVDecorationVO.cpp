/*
 * Builds the frame-name pattern, leaving the frame placeholder unfilled: "chair_m03_f%02d" for
 * variant 3.
 */
#include "model/BVDecorationVO.h"

#include <fmt/printf.h>

std::string BVDecorationVO::getResIdFormat() const {
    return fmt::sprintf("%s_m%02d", resId, mutantId) + "_f%02d";
}
