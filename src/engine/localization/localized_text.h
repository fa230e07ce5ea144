#pragma once

#include "engine/localization/localization.h"

namespace engine {

/// While enabled, keeps the `Text` on its object, if there is one, showing an entry in the player's language.
/// Placeholders such as "{Percent}" are left for a listener to fill.
///
///     - LocalizedText: UI/play
class LocalizedText : public Component {
public:
    LocalizedString string;      ///< Change it with `setString`.
    Event<std::string> updated;  ///< Raised after the widget has been written.

    void setString(LocalizedString value);
    /// Delivers the text again. Does nothing while disabled or pointing at nothing.
    void refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
