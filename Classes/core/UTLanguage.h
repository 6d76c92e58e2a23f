// The game's language, and the texts of "strings.plist" in it. `tr` at the end is the everyday way to a text.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"

class UTLanguage {
public:
    // The numbers are stored in the setting "lang".
    enum eLang : int {
        LANG_SYSTEM = 0,
        LANG_EN = 1,
        LANG_ZH = 2,
        LANG_ZH_HANT = 3,
        LANG_JP = 4,
        LANG_RU = 5,
        LANG_DE = 6,
        LANG_KR = 7,
        LANG_ES = 8,
        LANG_PT_BR = 9,
        LANG_FR = 10,
        LANG_ID = 11,
    };

    UTLanguage() = delete;

    // Takes the player's choice, or else the system's language.
    static void reload();
    static void setLang(eLang lang);
    static eLang getLang();
    // The code by which the servers know the language.
    static std::string getLangCode();

    // A key without a text gives "{key}" and is reported as a bad asset.
    static std::string getLocalizedString(std::string_view key);
    static bool hasText(std::string_view key);

    static bool isZH() { return getLang() == LANG_ZH; }
    static bool isZHHant() { return getLang() == LANG_ZH_HANT; }
    static bool isFullwidthLang() { return isZH() || isZHHant(); }
    // Whatever the player has chosen; false for Traditional Chinese.
    static bool isSystemZH();
};

// The text of a key, filled printf-style with the arguments when there are any.
template <class... Args>
std::string tr(std::string_view key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return UTLanguage::getLocalizedString(key);
    } else {
        return stage::format(UTLanguage::getLocalizedString(key), args...);
    }
}
