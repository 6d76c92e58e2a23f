// Fonts drawn as pictures and described by a text .fnt file. Their em is the height of a line.
#include <filesystem>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace stage {
namespace {

// The key=value pairs that follow a line's first word.
Value fieldsOf(std::istream& line) {
    ValueMap fields;
    // `std::quoted` takes a bare word as well as a quoted value with spaces in it. The loop ends
    // with the line or at the first pair that cannot be read, and keeps what it has so far; a
    // repeated key keeps its last value.
    std::string key;
    std::string value;
    while (std::getline(line >> std::ws, key, '=') && line >> std::quoted(value)) fields[key] = value;
    return fields;
}

class BitmapFont : public Font {
public:
    static std::unique_ptr<BitmapFont> load(const std::string& file) {
        const std::optional<std::string> text = files::read(file);
        if (!text) return nullptr;
        auto font = std::make_unique<BitmapFont>();
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            const Value fields = fieldsOf(words);
            if (kind == "common") font->readCommon(fields);
            // One page without its texture fails the whole font.
            if (kind == "page" && !font->readPage(file, fields)) return nullptr;
            // Measures are divided by the line height, so characters ahead of a usable `common`
            // line are passed over.
            if (kind == "char" && font->em_ > 0) font->readCharacter(fields);
        }
        if (!font->characters_.empty() && !font->pages_.empty()) return font;
        reportBadAsset("file", file, "is not a bitmap font");
        return nullptr;
    }

    float fixedSize() const override { return em_; }
    float lineHeight() const override { return 1; }
    float ascent() const override { return ascent_; }
    bool has(char32_t code) const override { return characters_.contains(code); }
    float advance(char32_t code) const override { return has(code) ? characters_.at(code).advance : 0; }
    Glyph glyph(char32_t code, GlyphStyle) const override { return has(code) ? characters_.at(code).glyph : Glyph{}; }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    void readCommon(const Value& fields) {
        em_ = fields["lineHeight"].asFloat();
        ascent_ = em_ > 0 ? fields["base"].asFloat() / em_ : 0;
    }

    bool readPage(const std::string& fontFile, const Value& fields) {
        // The picture is sought beside the font file: `fonts/a.fnt` naming `a.png` gives
        // `fonts/a.png`.
        const std::string picture = std::filesystem::path(fontFile).replace_filename(fields["file"].asString());
        return (pages_[fields["id"].asInt()] = Texture::load(picture)) != nullptr;
    }

    void readCharacter(const Value& fields) {
        const auto number = [&](const char* key) { return fields[key].asFloat(); };
        const Rect source{number("x"), number("y"), number("width"), number("height")};
        // The file measures down from the top of the line, the glyph up from the baseline. With a
        // line height of 40, a base of 32, a yoffset of 8 and a height of 24, the bottom edge is
        // 0.8 - 32/40 = 0, on the baseline.
        const Vec2 corner{number("xoffset") / em_, ascent_ - (number("yoffset") + source.height) / em_};
        // Pages must come before the characters that use them; otherwise the character keeps its
        // advance but has no texture.
        const auto page = pages_.find(fields["page"].asInt());
        Texture* texture = page == pages_.end() ? nullptr : page->second.get();
        characters_[fields["id"].asInt()] = {{texture, source, {corner, source.size() / em_}},
                                             number("xadvance") / em_};
    }

    float em_ = 0;
    float ascent_ = 0;
    std::map<int, Ref<Texture>> pages_;
    std::unordered_map<char32_t, Character> characters_;
};

}  // namespace

const Font* Font::bitmap(const std::string& file) {
    static auto* fonts = new std::unordered_map<std::string, std::unique_ptr<BitmapFont>>;
    std::unique_ptr<BitmapFont>& font = (*fonts)[file];
    // Entries are not erased, so a returned pointer stays good for the life of the program. A
    // failed load leaves a null entry, and the next call tries again.
    if (!font) font = BitmapFont::load(file);
    return font.get();
}

}  // namespace stage
