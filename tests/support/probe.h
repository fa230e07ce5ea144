#pragma once

#include "engine/engine.h"

namespace engine {

/// Writes each hook that it gets into a journal, as "Name.hook", and runs whatever a test has hung on it.
class Probe : public Component {
public:
    enum class Mood { Calm, Wild };

    struct Step {
        float delay = 0;
        Ref<Transform> place;
    };

    static inline std::vector<std::string> journal;
    /// By journal entry.
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    int number = 0;
    Mood mood = Mood::Calm;
    Color color;
    Curve curve;
    LayerMask mask;
    Ref<Probe> other;
    List<Step> steps;
    std::optional<List<int>> maybe;
    Event<> rang;
    Event<int> counted;
    int numberAtCreation = 0;

    void note(const std::string& what);
    void setNumber(int value) { number = value; }
    void setOther(Ref<Probe> value) { other = value; }
    void poke() { note("poke"); }
    void poke(float) { note("pokeHard"); }

    /// The journal so far, which then starts afresh.
    static std::vector<std::string> takeJournal() { return std::exchange(journal, {}); }

protected:
    void OnCreate() override;
    void OnEnable() override { note("enable"); }
    void OnStart() override { note("start"); }
    void OnUpdate() override { note("update"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
};

class LoudProbe : public Probe {
protected:
    void OnFixedUpdate() override { note("fixed"); }
    void OnLateUpdate() override { note("late"); }
    void OnPause(bool paused) override { note(paused ? "pause" : "resume"); }
};

}  // namespace engine
