#pragma once

#include "engine/assets/shared_list.h"
#include "posing/progress/progress_provider.h"

namespace quellor {

class GuidePoint;

/// A goal made of others. Left without any, it takes those on its own object and its direct children.
class CompositeProgressProvider : public ProgressProvider {
public:
    SharedList<Ref<ProgressProvider>> providers;

    /// One that it has already is not added again.
    void addProvider(Ref<ProgressProvider> provider);
    /// Takes that very list, not a copy: what is added to it later, on either side, counts for both.
    void setProgressProviders(SharedList<Ref<ProgressProvider>> list) { providers = std::move(list); }

protected:
    void OnCreate() override;
};

/// The mean of its goals; 1 without any.
class AndProgressProvider : public CompositeProgressProvider {
public:
    float getProgress() override;
};

/// The nearest of its goals, less the leniency, so it can be below 0.
class OrProgressProvider : public CompositeProgressProvider {
public:
    float leniency = 0.1f;

    float getProgress() override;
};

/// The share of its guide points that have not snapped into place; 1 without any.
class AutocompletedGuidePointsProgressProvider : public CompositeProgressProvider {
public:
    List<Ref<GuidePoint>> guidePoints;

    float getProgress() override;
};

/// When enabled, hands its list to the composite on its object, in place of the composite's goals.
class CompositeProgressProviderChildrenSetter : public Component {
public:
    SharedList<Ref<ProgressProvider>> progressProviders;

protected:
    void OnEnable() override { get<CompositeProgressProvider>()->setProgressProviders(progressProviders); }
};

}  // namespace quellor
