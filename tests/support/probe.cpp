/*
 * Makes the probes known to the engine, and records their hooks in the order in which they come.
 */
#include "support/probe.h"

namespace engine {

ENUM(Probe::Mood, Calm, Wild);
RECORD(Probe::Step, FIELDS(delay, place));
COMPONENT(Probe, Component, FIELDS(number, mood, color, curve, mask, other, steps, maybe, rang, counted),
          ACTIONS(setNumber, setOther), OVERLOAD(poke), OVERLOAD(poke, float));
COMPONENT(LoudProbe, Probe);
RESET_EACH_RUN(Probe::journal);
RESET_EACH_RUN(Probe::reactions);

void Probe::note(const std::string& what) {
    const std::string entry = name() + "." + what;
    journal.push_back(entry);
    // Taken out of the map before it runs, so a reaction runs once and may hang up another for the
    // same entry.
    if (auto reaction = reactions.extract(entry)) reaction.mapped()(*this);
}

void Probe::OnCreate() {
    numberAtCreation = number;
    note("create");
}

}  // namespace engine
