/*
 * Runs a two page book on its timer and checks the page texts and the single end event.
 */
#include "screens/selection/story_book.h"

#include "support/scene_test.h"

namespace quellor {
namespace {

TEST_F(SceneTest, ABookTurnsEveryPageAndThenSaysSo) {
    writeContent("page.yaml",
                 "components: [Image, Text, BookPageHolder, BookPage: {image: ., backgroundImage: ., title: .}]");
    auto book = spawn<BookView>(R"(
        components:
          - BookDefinition: {bookPages: [ui/icons/star, ui/icons/heart], bookPageTitles: [One, Two]}
          - BookView: {definition: ., front: Front, back: Back, secondsPerPage: 1, turnSeconds: 1}
        children: {Back: {template: page}, Front: {template: page}})");
    int endings = 0;
    book->autoFlipEnded.add(book, [&] { ++endings; });
    advance(1.5f);
    // After 1.5 seconds the one second wait is over and the one second turn is half done, so both
    // sides show: One in front, Two behind.
    EXPECT_EQ(at<Text>("Front")->text + at<Text>("Back")->text, "OneTwo");
    advance(1);
    EXPECT_EQ(at<Text>("Front")->text, "Two");
    EXPECT_EQ(endings, 0);
    advance(5);
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace quellor
