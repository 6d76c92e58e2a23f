/*
 * Derives a language code from an override or, without one, from the locale variables of the
 * environment.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>

namespace stage {
namespace {

std::string& overridingLocale() {
    static auto* locale = new std::string;
    return *locale;
}

std::string currentLocale() {
    if (!overridingLocale().empty()) return overridingLocale();
    // The first variable that is set and not empty wins.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

std::string systemLanguage() {
    const std::string choices = currentLocale();
    // "LANGUAGE" may list several choices, of which the first counts: "de_AT:en" gives "de_AT",
    // then "de".
    const std::string locale = choices.substr(0, choices.find(':'));
    std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    // Covers an empty locale as well as names such as "C" and "POSIX".
    if (language.size() != 2) return "en";
    if (language != "zh") return language;
    for (const char* traditional : {"Hant", "TW", "HK", "MO"}) {
        if (locale.find(traditional) != std::string::npos) return "zh-Hant";
    }
    return "zh-Hans";
}

void overrideSystemLanguage(const std::string& locale) {
    overridingLocale() = locale;
}

}  // namespace stage
