/*
 * Replaces emoji names marked with a number sign in a reminder's text by the emojis themselves. It
 * copies the text piece by piece, looking each name up in a fixed map.
 */
#include "services/notifications/contextual_notification.h"

namespace quellor {

COMPONENT(ContextualNotification, Component, FIELDS(text));

// clang-format off
const std::map<std::string, std::string> ContextualNotification::emojiNameMap = {
    {"smile", "😊"}, {"heart", "❤️"}, {"brokenheart", "💔"}, {"laughhard", "😂"}, {"shush", "🤫"},
    {"think", "🤔"}, {"kiss", "💋"}, {"angry", "😡"}, {"apple", "🍎"}, {"surprised", "😲"},
    {"scared", "😱"}, {"run", "🏃"}, {"leg", "🦵"}, {"sad", "😔"}, {"rain", "🌧"},
    {"facepalm", "🤦"}, {"handwave", "👋"}, {"ear", "👂"}, {"car", "🚗"}, {"pointfinger", "👉"},
    {"moon", "🌘"}, {"squirt", "💦"}, {"lightning", "⚡"}, {"cold", "🥶"}, {"gift", "🎁"},
    {"nerd", "🤓"}, {"sleep", "😴"}, {"cartwheel", "🤸"}, {"weights", "🏋"}, {"ladder", "🪜"},
    {"girl", "🙋"}, {"gentleman", "🤵"}, {"umbrella", "☂️"}, {"hug", "🤗"}, {"fitness", "🤾"},
    {"boxing", "🥊"}, {"soccer", "⚽"}, {"dance", "💃"}, {"basketball", "🏀"}, {"couple", "💑"},
    {"luggage", "🧳"}, {"beauty", "✨👸🏻🦋"}, {"cheerleaders", "📣🤸🏼\u200D♀️🙌🤸🏻"}, {"musicnote", "🎵"}, {"guitar", "🎸"},
    {"rocket", "🚀"}, {"kungfu", "🥋"}, {"rollercoaster", "🎢"}, {"drooling", "🤤"}, {"climb", "🧗"},
    {"crazy", "🤪"}, {"sun", "☀️"}, {"bikini", "👙"}, {"siren", "🚨"}, {"policecar", "🚓"},
    {"zombie", "🧟"}, {"bed", "🛏"}, {"police", "👮"}, {"dog", "🐕"}, {"dogface", "🐶"},
    {"cat", "🐈"}, {"catface", "🐱"}, {"tennisball", "🎾"}, {"deer", "🦌"}, {"pizza", "🍕"},
    {"fight", "🤜👊🤛"}, {"elephant", "🐘"}, {"dino", "🦕"}, {"wolf", "🐺"}, {"tiger", "🐅"},
    {"leopard", "🐆"}, {"mouse", "🐁"}, {"panda", "🐼"}, {"bunny", "🐰"}, {"bear", "🐻"},
    {"monkey", "🐒"}, {"palmtree", "🌴"}, {"banana", "🍌"}, {"game", "🎮"}, {"bird", "🐦"},
    {"eagle", "🦅"}, {"fly", "🪰"}, {"bee", "🐝"}, {"racoon", "🦝"}, {"monster", "👹"},
    {"parrot", "🦜"}, {"horse", "🐴"}};
// clang-format on

std::string ContextualNotification::getTextWithEmojis() const {
    std::string result;
    size_t position = 0;
    // Resumes at the character that ended the last name, so in "#cat#dog" the second sign is found
    // too.
    for (size_t sign = text.find('#'); sign != std::string::npos; sign = text.find('#', position)) {
        result += text.substr(position, sign - position);
        // A name at the very end has no terminator, hence the cap. In "Time for a treat #pizza"
        // the sign is at 17 and the position becomes 23, so the name is the 5 characters from 18.
        position = std::min(text.find_first_of(" #", sign + 1), text.size());
        const std::string emojiName = text.substr(sign + 1, position - sign - 1);
        if (const auto found = emojiNameMap.find(emojiName); found != emojiNameMap.end()) {
            // The terminating space is not consumed and is copied with the next piece.
            result += found->second;
        } else {
            // An unknown name, or a sign with no name after it, is left out of the result and the
            // rest of the text is kept.
            reportError("ERROR! Smiley not found! {} Notification: {}", emojiName, text);
        }
    }
    // The position never exceeds the size, so this is at worst an empty string.
    return result + text.substr(position);
}

}  // namespace quellor
