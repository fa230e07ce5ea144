#pragma once

#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// The pictures and titles of a book, one of each for a page.
class BookDefinition : public Component {
public:
    List<Ref<Sprite>> bookPages;
    List<std::string> bookPageTitles;
};

class BookPage : public Component {
public:
    Ref<Image> image, backgroundImage;
    Ref<Image> shadow;  ///< Optional; hidden while the background is transparent.
    Ref<Text> title;

    void setSprite(Ref<Sprite> sprite, Color backgroundColor);
    void setTitle(std::string text) { title->text = std::move(text); }
};

/// A place for a page in a book.
class BookPageHolder : public Component {
public:
    Ref<RectTransform> rectTransform;
    Ref<BookPage> bookPage;

protected:
    void OnCreate() override;
};

/// Leafs through a book by itself. Both holders have their pivot on the spine, and `front` covers `back`.
class BookView : public Component {
public:
    Ref<BookDefinition> definition;
    Ref<BookPageHolder> front, back;
    float secondsPerPage = 1.5f;
    float turnSeconds = 0.5f;
    Event<> autoFlipEnded;

protected:
    Routine OnStartRoutine() override;

private:
    void showPage(const BookPageHolder& holder, int page) const;
};

/// Shows a book, and starts the level once its pages have been turned.
class StoryBookUI : public UIManager {
public:
    void OnAutoFlipEnded() { handleStartLevel(); }

protected:
    /// It appears without a fade.
    void OnStart() override {}
};

}  // namespace quellor
