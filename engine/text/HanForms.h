// Chinese, Japanese and Korean share most Han characters but write many of them, and their punctuation, differently.
#pragma once

namespace stage {

enum class HanForms { simplified, traditional, japanese, korean };

// Chooses the forms of the system's font, for labels already on screen too. Simplified at first.
void setHanForms(HanForms forms);

}  // namespace stage
