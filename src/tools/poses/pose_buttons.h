#pragma once

#include "engine/ui/input_field.h"
#include "tools/poses/pose_data.h"

namespace quellor {

class PosesManagerController;

/// An active copy of a list's hidden sample button, beside it.
template <class T>
Ref<T> copyButton(const Ref<T>& sample) {
    Ref<T> button = instantiate(sample, sample->transform().parent());
    button->object().setActive(true);
    return button;
}

template <class T>
void destroyButtons(List<Ref<T>>& buttons) {
    for (const Ref<T>& button : std::exchange(buttons, {})) destroy(button->object());
}

/// A button of the pose browser that shows one pose, with its other characters.
class PoseButton : public Component {
public:
    Ref<PoseData> ReferencedPoseData;
    Ref<PosesManagerController> myPosesManagerController;
    Ref<Text> TagsText, AnimationName, UpdateMessage;
    Ref<Text> myText;

    virtual void OnClick();
    // Each shows the pose's next character.
    void SetAux1() const;
    void SetAux2() const;
    void SetAux3() const;
};

/// A search result.
class ButtonTagResults : public PoseButton {
public:
    void SetText1(std::string label) const { myText->text = std::move(label); }
    void OnClick() override;
};

/// Another character of the viewed pose.
class ButtonAvatarAux : public PoseButton {
public:
    void SetText2(std::string label) const { myText->text = std::move(label); }
    void OnClick() override;
};

/// Puts its tag into a search field.
class TagButton : public Component {
public:
    Ref<Text> myText;
    Ref<InputField> InputFieldText;

    void OnClick() const;
};

class ButtonTagList1Button : public TagButton {};
class ButtonTagList2Button : public TagButton {};

/// Lists the library's tags as buttons, afresh whenever it is enabled.
class TagListController : public Component {
public:
    Ref<TagButton> buttonTemplate;
    List<Ref<TagButton>> buttons;
    Ref<TagMonitor> myTagMonitor;

protected:
    void OnEnable() override;
};

class TagList1Controller : public TagListController {};
class TagList2Controller : public TagListController {};

}  // namespace quellor
