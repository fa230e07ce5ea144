#include <set>

#include "engine/assets/tree_writer.h"
#include "game/flow/level.h"
#include "support/game_test.h"

namespace quellor {
namespace {

/// What a component may say when a designer has given it nothing to work on.
constexpr std::string_view COMPLAINTS_OF_SOMETHING_MISSING[] = {
    " is unset", "for a list of 0", " needs a", "has no bone", "there is no character", "not found!", "key is empty!",
};

class RegistryTest : public GameTest {
protected:
    /// Gives the log back before what listens to it is gone.
    ~RegistryTest() override { redirectLog(nullptr); }

    void bootAfresh() {
        relaunch();
        bootWith({"levels/pick_the_apple"});
        redirectLog([this](LogLevel level, const std::string& message) {
            const auto isSaid = [&](std::string_view complaint) { return message.find(complaint) != message.npos; };
            if (level == LogLevel::Error && std::ranges::none_of(COMPLAINTS_OF_SOMETHING_MISSING, isSaid)) {
                faults.insert(current + ": " + message);
            }
        });
        playedLevel = game().level;
        residents.clear();
        for (const Ref<Component>& component : findComponents<Component>()) {
            const bool isOfTheLevel = component->transform().isWithin(playedLevel->transform());
            if (!isOfTheLevel && !component->typeInfo().belongsToEngine()) residents.insert(&component->typeInfo());
        }
    }

    /// A second manager takes the first one's place, and some components end the level or stop the clock.
    bool isGameDisturbedBy(const TypeInfo& type) const {
        const auto isRelated = [&](const TypeInfo* resident) { return type.isA(*resident); };
        return std::ranges::any_of(residents, isRelated) || !playedLevel || playedLevel->finished || Time::scale() != 1;
    }

    void liveWholeLife(const TypeInfo& type) {
        const Ref<Object> source = parseTemplate("components: [" + type.name + "]");
        const std::string written = emitYaml(writeTree(*source));
        EXPECT_EQ(emitYaml(writeTree(*parseTemplate(written))), written);

        const Ref<Object> first = instantiate(source, playedLevel->transform());
        advance(0.1f);
        for (bool enabled : {false, true}) {
            if (first && !first->components().empty()) first->components().front()->setEnabled(enabled);
            step();
        }
        if (!first) return;
        first->setActive(false);
        step();
        if (!first) return;
        const Ref<Object> copy = instantiate(first, first->transform().parent());
        copy->setActive(true);
        step(2);
        destroy(first);
        destroy(copy);
        step(2);
    }

    std::string current;
    std::set<std::string> faults;
    std::set<const TypeInfo*> residents;
    Ref<Level> playedLevel;
};

// A transform refuses a value that is not finite with a logged error, so a NaN is among the faults.
TEST_F(RegistryTest, EveryComponentSurvivesItsDefaults) {
    bootAfresh();
    for (const TypeInfo* type : allTypes()) {
        if (type->kind != TypeInfo::Kind::Component || !type->create) continue;
        current = type->name;
        SCOPED_TRACE(current);
        try {
            liveWholeLife(*type);
        } catch (const std::exception& error) {
            logError("{}", error.what());
        }
        if (isGameDisturbedBy(*type)) bootAfresh();
    }
    run.reset();
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace quellor
