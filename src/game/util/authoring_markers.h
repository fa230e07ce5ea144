#pragma once

#include "game/prelude.h"

/// Marks left while authoring. None has any effect on the running game.
namespace quellor {

class EditorPopUp : public Component {};
class DevelopmentNote : public Component {};
class EmptyComponent : public Component {};
class DebugBreak : public Component {};

/// For an editor: a field that it should only show, and the first and the last of a run of such fields.
struct ReadOnlyAttribute {};
struct BeginReadOnlyGroupAttribute {};
struct EndReadOnlyGroupAttribute {};

}  // namespace quellor
