#pragma once

#include "engine/ui/text.h"

namespace engine {

/// An on-screen pad for a secret number, which it shows as dots. The keyboard types into it too.
/// Closing destroys it, so a reference to it is set for as long as it is visible.
class NumberPad : public Component {
public:
    Ref<Text> display;

    /// Instantiates "ui/number_pad".
    static Ref<NumberPad> open();
    const std::string& text() const { return digits; }
    void typeDigit(int digit);
    void erase();
    void close() { destroy(object()); }

protected:
    void OnUpdate() override;

private:
    std::string digits;
};

}  // namespace engine
