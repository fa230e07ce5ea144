#pragma once

#include "engine/tween/tween.h"
#include "screens/store/ui_store.h"

namespace quellor {

/// A tab of the store, which widens while it is open.
class ExpandableTabButton : public Component {
public:
    Ref<Button> button;
    Ease closeEase = Ease::InSine;
    Ease openEase = Ease::OutSine;

    void setExpanded(bool expanded);

protected:
    void OnCreate() override { rectTransform = get<RectTransform>(); }

private:
    Ref<RectTransform> rectTransform;
    Tween resizing;
};

/// Opens the store from another screen, on the tab that has something new, or else on that of the loaded level.
class StoreButton : public Component {
public:
    Ref<Button> button;
    Ref<Object> exclamationMark;

    void handleStoreButtonClick();

protected:
    void OnStart() override;
};

/// Decorates the image on its object at Christmas.
class StorePanelBg : public Component {
public:
    Ref<Sprite> decorationSprite;

protected:
    void OnCreate() override;
};

}  // namespace quellor
