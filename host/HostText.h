// The host's own few words, which are no part of the game's texts.
#pragma once

#include "core/UTLanguage.h"

namespace host {

inline std::string hostText(const char* english, const char* chinese) {
    return UTLanguage::isFullwidthLang() ? chinese : english;
}

}  // namespace host
