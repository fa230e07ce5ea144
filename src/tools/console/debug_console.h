#pragma once

#include "engine/ui/input_field.h"
#include "tools/console/debug_console_event.h"

namespace quellor {

/// The one after the language of the same name as the chosen one; after the last comes the first.
void selectNextLocale();

/// A command line for desktop play, beside an input field, with keys for stepping through levels, cut scenes and
/// languages.
class DebugConsole : public Component {
public:
    using Listener = Event<DebugConsoleEvent&>;

    Listener events;  ///< Raised by Return.
    Ref<InputField> inputField;

protected:
    void OnStart() override { inputField = get<InputField>(); }
    void OnUpdate() override;

private:
    void sendCommand() const;
};

}  // namespace quellor
