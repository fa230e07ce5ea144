#include "game/util/transform_utils.h"
#include "services/notifications/contextual_notification.h"
#include "support/game_test.h"

namespace quellor {
namespace {

using ShippedReminders = GameTest;

// A name that is misspelt, or runs into the punctuation after it, is dropped and logged.
TEST_F(ShippedReminders, TurnEveryNameIntoItsEmoji) {
    int reminders = 0;
    for (const std::string& list : listResources("catalogue")) {
        for (const auto& reminder : findAll<ContextualNotification>(load<Object>(list), 2, true)) {
            SCOPED_TRACE(list + "/" + reminder->object().name());
            const std::string text = reminder->getTextWithEmojis();
            EXPECT_NE(text, reminder->text) << "names no emoji";
            ++reminders;
        }
    }
    EXPECT_GT(reminders, 0);
}

}  // namespace
}  // namespace quellor
