/*
 * Collects digits from `typeDigit` calls and the keyboard alike, and rewrites the dots from them
 * in every frame.
 */
#include "engine/ui/number_pad.h"

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr size_t MOST_DIGITS = 12;

}  // namespace

COMPONENT(NumberPad, Component, FIELDS(display), ACTIONS(typeDigit, erase, close));

Ref<NumberPad> NumberPad::open() {
    return instantiate(require<NumberPad>("ui/number_pad"));
}

void NumberPad::typeDigit(int digit) {
    // Digits past the twelfth are dropped silently.
    if (digits.size() < MOST_DIGITS) digits += std::to_string(digit);
}

void NumberPad::erase() {
    if (!digits.empty()) digits.pop_back();
}

void NumberPad::OnUpdate() {
    for (int digit = 0; digit <= 9; ++digit) {
        // Relies on the ten digit keys having consecutive codes from `Digit0`.
        if (input().wasPressed(Key(int(Key::Digit0) + digit))) typeDigit(digit);
    }
    if (input().wasPressed(Key::Backspace)) erase();
    if (input().wasPressed(Key::Escape) || input().wasPressed(Key::Return)) close();
    display->text = encodeUtf8(std::u32string(digits.size(), U'•'));
}

}  // namespace engine
