#pragma once

#include "engine/engine.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/typeface.h"

namespace engine {

/// A font other than the standard one: `font: {file: fonts/hand.ttf}`.
class Font : public DataAsset {
public:
    std::string file;  ///< In the content folders, or absolute.
};

/// The run's typefaces and emoji.
class Fonts : public Service {
public:
    /// Unset means Quicksand Bold. Null, after one logged error, when the file cannot be read.
    Typeface* typeface(const Ref<Font>& font);
    Bitmap drawEmoji(const std::string& emoji);
    Sprite& emojiSprite(const std::string& emoji);

private:
    Typeface* open(const std::string& file);

    std::map<std::string, std::unique_ptr<Typeface>> typefaces;
    std::map<std::string, Sprite> emojiSprites;
};

}  // namespace engine
