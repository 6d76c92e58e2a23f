// The language that the device is set to.
#pragma once

#include <string>

namespace stage {

// A two-letter code such as "en" or "de"; Chinese is "zh-Hans" or "zh-Hant".
std::string systemLanguage();
// Stands in for the device's setting; an empty text ends that. Takes a locale name too, such as "zh_TW.UTF-8".
void overrideSystemLanguage(const std::string& locale);

}  // namespace stage
