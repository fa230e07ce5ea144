#pragma once

#include "engine/engine.h"

/// What every desktop stand-in does with a call from the game, and with its own calls back.
namespace device {

/// Throws when the profile lists the call as failing. A question needs no more than this.
void admit(std::string_view call);
void appendToRecord(std::string line);

/// Admits a call and adds it to the record.
template <class... Arguments>
void record(std::string_view call, const Arguments&... arguments) {
    admit(call);
    std::string line(call);
    ((line += engine::formatText(" {}", arguments)), ...);
    appendToRecord(std::move(line));
}

/// Calls in the next frame. An error is logged, and stops no other callback.
void callBackLater(std::function<void()> callback);

}  // namespace device
