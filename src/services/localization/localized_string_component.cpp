/*
 * Registers the base component with its two fields; its methods are inline.
 */
#include "services/localization/localized_string_component.h"

namespace quellor {

COMPONENT(LocalizedStringComponent, Component, FIELDS(localizedString, ignoreLocalization));

}  // namespace quellor
