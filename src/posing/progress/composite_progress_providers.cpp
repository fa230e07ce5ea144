/*
 * Combines several goals into one progress value, where 0 is reached. OnCreate settles the list of
 * goals, and the And and Or kinds ask them anew at each reading, so composites may hold composites
 * as long as none leads back to itself. The guide point kind counts its own points instead.
 */
#include "posing/progress/composite_progress_providers.h"

#include "game/util/transform_utils.h"
#include "posing/guide/guide_point.h"

namespace quellor {

COMPONENT(CompositeProgressProvider, ProgressProvider, FIELDS(providers), ACTIONS(addProvider, setProgressProviders));
COMPONENT(AndProgressProvider, CompositeProgressProvider);
COMPONENT(OrProgressProvider, CompositeProgressProvider, FIELDS(leniency));
COMPONENT(AutocompletedGuidePointsProgressProvider, CompositeProgressProvider, FIELDS(guidePoints));
COMPONENT(CompositeProgressProviderChildrenSetter, Component, FIELDS(progressProviders));

void CompositeProgressProvider::OnCreate() {
    if (providers->empty()) {
        *providers = findAll<ProgressProvider>(this, 1);
        // Two composites on one object would ask each other for ever.
        for (const auto& sibling : object().getAll<CompositeProgressProvider>()) providers->remove(sibling);
    }
    // Also sifts a list that was filled beforehand, and whatever shares that list sees the change.
    // Goals added later are not sifted.
    std::erase_if(*providers, [&](const Ref<ProgressProvider>& provider) {
        return provider == this || provider->ignoredByParentCompositeProgressProvider;
    });
}

void CompositeProgressProvider::addProvider(Ref<ProgressProvider> provider) {
    if (!providers->contains(provider)) providers->push_back(std::move(provider));
}

float AndProgressProvider::getProgress() {
    if (providers->empty()) return 1;
    float sum = 0;
    for (const Ref<ProgressProvider>& provider : *providers) sum += provider->getProgress();
    // Goals at 0, 0.5 and 1 give 0.5.
    return sum / providers->count();
}

float OrProgressProvider::getProgress() {
    // Goals at 0.4 and 0.08 give 0.08 - 0.1 = -0.02 at the default leniency; no goals give 0.9.
    float best = 1;
    for (const Ref<ProgressProvider>& provider : *providers) best = std::min(best, provider->getProgress());
    return best - leniency;
}

float AutocompletedGuidePointsProgressProvider::getProgress() {
    if (guidePoints.empty()) return 1;
    const auto done = std::ranges::count_if(guidePoints, [](const auto& point) { return point->autocompleted; });
    // The cast keeps the fraction: 1 of 4 done gives 0.75.
    return 1 - static_cast<float>(done) / guidePoints.count();
}

}  // namespace quellor
