#pragma once

#include "game/prelude.h"

namespace quellor {

/// On a level's entry, the reminder that names its theme: "Time for a treat #pizza".
class ContextualNotification : public Component {
public:
    static const std::map<std::string, std::string> emojiNameMap;

    std::string text;  ///< An emoji's name runs from a number sign to the next space or number sign.

    std::string getTextWithEmojis() const;
};

}  // namespace quellor
