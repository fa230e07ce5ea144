/*
 * Opens typefaces by file name on first use and keeps them, along with one sprite per emoji, for
 * later calls.
 */
#include "engine/ui/text/font.h"

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

const std::string STANDARD_FILE = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const std::string EMOJI_FILE = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

}  // namespace

DATA_ASSET(Font, DataAsset, FIELDS(file));

Typeface* Fonts::typeface(const Ref<Font>& font) {
    return open(font ? font->file : STANDARD_FILE);
}

Bitmap Fonts::drawEmoji(const std::string& emoji) {
    const Typeface* typeface = open(EMOJI_FILE);
    return typeface ? typeface->picture(decodeUtf8(emoji)) : Bitmap();
}

Sprite& Fonts::emojiSprite(const std::string& emoji) {
    // Map entries do not move, so the reference outlives later insertions.
    Sprite& sprite = emojiSprites[emoji];
    sprite.emoji = emoji;
    return sprite;
}

Typeface* Fonts::open(const std::string& file) {
    const auto [entry, isNew] = typefaces.try_emplace(file);
    std::unique_ptr<Typeface>& typeface = entry->second;
    // A failed attempt leaves its null entry behind, so the file is not tried again and the error
    // is not repeated.
    if (isNew) guarded("", [&] { typeface = std::make_unique<Typeface>(findContentFile(file).value_or(file)); });
    return typeface.get();
}

}  // namespace engine
