#pragma once

#include "game/prelude.h"

namespace quellor {

/// The base of components that work once a frame or a physics step while enabled, at the moment a designer picks.
class TickingBehaviour : public Component {
public:
    enum class UpdateType { Update, FixedUpdate, EndOfFrame };

    UpdateType updateType = UpdateType::Update;

    virtual void tick() = 0;
    void setUpdateType(UpdateType type) { updateType = type; }

protected:
    void OnEnable() override { watching = start(monitorEndOfFrame()); }
    void OnUpdate() override { tickAt(UpdateType::Update); }
    void OnFixedUpdate() override { tickAt(UpdateType::FixedUpdate); }
    void OnDisable() override { watching.stop(); }

    virtual bool canTickAt(UpdateType) const { return true; }

private:
    void tickAt(UpdateType moment);
    Routine monitorEndOfFrame();

    RoutineHandle watching;
};

}  // namespace quellor
