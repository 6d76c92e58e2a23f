// How the tutorial stands.
#include "features/BVNewbeGuide.h"
#include "tests/playtest/Tables.h"

namespace playtest {
namespace {

FieldValue tutorial(Driver&) {
    return BVNewbeGuide::getInstance()->isGuideDone() ? "done" : "open";
}

const Fields kFields{{"tutorial", tutorial, false}};

}  // namespace
}  // namespace playtest
