/*
 * Looks up the game's texts in the current language. reload settles the language from the saved
 * setting, or from the system when the setting says so, and drops the cached texts; the next
 * look-up then loads one column of strings.plist. setLang saves the choice and goes through
 * reload. The methods share currentLang and cachedTexts, which must change together, or texts of
 * the former language would stay in use.
 */
#include "core/UTLanguage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/text/HanForms.h"

namespace {

constexpr std::string_view kLangSetting = "lang";

struct Language {
    UTLanguage::eLang lang;
    std::string_view column;
    std::string_view code;
    // Empty for a language that only the player's choice reaches.
    std::string_view systemCode;
    stage::HanForms hanForms = stage::HanForms::simplified;
};

// Traditional Chinese comes before the shorter code that would also match it.
constexpr std::array<Language, 11> kLanguages{{
    {UTLanguage::LANG_EN, "English", "En", "en"},
    {UTLanguage::LANG_ZH_HANT, "Traditional Chinese", "Zh_Hant", "zh-Hant", stage::HanForms::traditional},
    {UTLanguage::LANG_ZH, "Chinese Simplified", "Zh", "zh"},
    {UTLanguage::LANG_JP, "Japanese", "Jp", "ja", stage::HanForms::japanese},
    {UTLanguage::LANG_RU, "Russian", "Ru", "ru"},
    {UTLanguage::LANG_DE, "German", "De", "de"},
    {UTLanguage::LANG_KR, "Korean", "Kr", "ko", stage::HanForms::korean},
    {UTLanguage::LANG_ES, "Spanish (LA)", "Es", "es"},
    {UTLanguage::LANG_PT_BR, "Português (Brasil)", "Pt_Br", "pt"},
    {UTLanguage::LANG_FR, "French", "Fr", "fr"},
    {UTLanguage::LANG_ID, "Indonesian", "Id", ""},
}};

using Texts = std::unordered_map<std::string, std::string>;

UTLanguage::eLang currentLang = UTLanguage::LANG_SYSTEM;
// No value means not loaded yet, which differs from a loaded table without rows.
constinit std::optional<Texts> cachedTexts;

const Language& currentLanguage() {
    const auto found = std::ranges::find(kLanguages, currentLang, &Language::lang);
    // LANG_SYSTEM and a saved number that no row has count as English, the first row.
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

UTLanguage::eLang systemLang() {
    const std::string code = stage::systemLanguage();
    for (const Language& language : kLanguages) {
        // A matching start is enough: "zh-Hant-TW" stops at Traditional Chinese, while
        // "zh-Hans-CN" goes on to "zh". Empty codes are skipped because every text starts with an
        // empty one.
        if (!language.systemCode.empty() && code.starts_with(language.systemCode)) return language.lang;
    }
    return UTLanguage::LANG_EN;
}

Texts loadTexts() {
    const stage::Value table = stage::loadPropertyList("strings.plist");
    const std::string_view column = currentLanguage().column;
    Texts texts;
    for (const stage::Value& row : table.asArray()) {
        if (row["key"].isNull()) {
            stage::reportBadAsset("file", "strings.plist", "a row has no key");
        } else {
            // A later row with the same key replaces the earlier one.
            texts[row["key"].asString()] = row[column].asString();
        }
    }
    return texts;
}

const std::string* findText(std::string_view key) {
    if (!cachedTexts) cachedTexts = loadTexts();
    const auto found = cachedTexts->find(std::string(key));
    // An empty cell counts as a missing text. The pointer leads into the cache, so it must not be
    // kept past a reload.
    return found == cachedTexts->end() || found->second.empty() ? nullptr : &found->second;
}

}  // namespace

void UTLanguage::reload() {
    const auto chosen = static_cast<eLang>(stage::settings().getInt(kLangSetting));
    currentLang = chosen == LANG_SYSTEM ? systemLang() : chosen;
    cachedTexts.reset();
    stage::setHanForms(currentLanguage().hanForms);
}

void UTLanguage::setLang(eLang lang) {
    // The choice is saved first, because reload takes the language from the setting.
    stage::settings().set(kLangSetting, static_cast<int>(lang));
    stage::settings().flush();
    reload();
}

UTLanguage::eLang UTLanguage::getLang() {
    return currentLang;
}

std::string UTLanguage::getLangCode() {
    return std::string(currentLanguage().code);
}

std::string UTLanguage::getLocalizedString(std::string_view key) {
    if (const std::string* text = findText(key)) return *text;
    stage::reportBadAsset("text", key);
    // A missing text shows up on screen as its key: "shop" gives "{shop}".
    return "{" + std::string(key) + "}";
}

bool UTLanguage::hasText(std::string_view key) {
    return findText(key) != nullptr;
}

bool UTLanguage::isSystemZH() {
    // Asks about the device, not the player's choice, and is false for Traditional Chinese.
    return systemLang() == LANG_ZH;
}
