// XML property lists, read into and written from a Value.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace stage {

// Found by the search paths. A missing or malformed file is reported as a bad asset and gives the null value.
Value loadPropertyList(std::string_view fileName);
// The null value when the text is no property list.
Value parsePropertyList(std::string_view xml);
std::string writePropertyList(const Value& root);

}  // namespace stage
