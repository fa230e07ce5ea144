#include "screens/level/completion_customizations.h"

namespace quellor {

COMPONENT(CompletionUICustomization, LocalizedStringComponent);
COMPONENT(TitleCompletionUICustomization, CompletionUICustomization, FIELDS(title));

}  // namespace quellor
