/*
 * Leafs through a book with two page holders that are reused for every page. The next page is laid
 * on the back holder while the front one shrinks to zero width over it, then the front takes that
 * page over at full size. After the last page the finished event fires.
 */
#include "screens/selection/story_book.h"

#include "engine/tween/tween.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(BookDefinition, Component, FIELDS(bookPages, bookPageTitles));
COMPONENT(BookPage, Component, FIELDS(image, backgroundImage, shadow, title), ACTIONS(setTitle));
COMPONENT(BookPageHolder, Component);
COMPONENT(BookView, Component, FIELDS(definition, front, back, secondsPerPage, turnSeconds, autoFlipEnded));
COMPONENT(StoryBookUI, UIManager, ACTIONS(OnAutoFlipEnded));

void BookPage::setSprite(Ref<Sprite> sprite, Color backgroundColor) {
    image->sprite = std::move(sprite);
    backgroundImage->color = backgroundColor;
    if (shadow) shadow->object().setActive(backgroundColor.a > 0);
}

void BookPageHolder::OnCreate() {
    // Looked up on creation, so that BookView's start routine finds bookPage set.
    rectTransform = get<RectTransform>();
    bookPage = find<BookPage>(this);
}

Routine BookView::OnStartRoutine() {
    const int pages = definition->bookPages.count();
    for (int page = 0; page < pages; ++page) {
        showPage(*front, page);
        // The last turn left the width at 0. Page content is set first, so the front reappears
        // with the same picture as the back and the swap goes unseen.
        front->transform().setLocalScale(Vec3(1));
        co_await seconds(secondsPerPage);
        // The last page is shown but not turned: three pages at the defaults take 3 * 1.5 + 2 *
        // 0.5 = 5.5 seconds.
        if (page + 1 == pages) break;
        showPage(*back, page + 1);
        co_await tween::scale(front->transform(), Vec3(0, 1, 1), turnSeconds).ease(Ease::InSine);
    }
    autoFlipEnded();
}

void BookView::showPage(const BookPageHolder& holder, int page) const {
    holder.bookPage->setSprite(definition->bookPages[page], Color::WHITE);
    holder.bookPage->setTitle(page < definition->bookPageTitles.count() ? definition->bookPageTitles[page] : "");
}

}  // namespace quellor
