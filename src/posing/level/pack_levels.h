#pragma once

#include "posing/level/blend_shape_level.h"

namespace quellor {

/// A main-line taste of the pole-dancing pack, which it advertises once won.
class PoleDancingLevel : public BlendShapeLevel {
public:
    static bool isConsideredObjectionableContent();

protected:
    void OnCreate() override;

private:
    void handleCompletion();
};

/// A main-line taste of the couple-dancing pack. It is skipped for a player who has passed it there.
class CoupleDancingLevel : public BlendShapeLevel {
public:
    int levelNumberInLevelPack = 1;

    bool shouldLevelBeSkipped() override;

protected:
    void OnCreate() override;

private:
    void handleCompletion();
};

/// A main-line taste of the love-poses pack. It is skipped for a player who has passed it there.
class LovePoseLevel : public BlendShapeLevel {
public:
    int levelNumberInLevelPack = 1;

    bool shouldLevelBeSkipped() override;

protected:
    void OnCreate() override;

private:
    void handleCompletion();
};

/// A main-line taste of the wedding photo shoot. It is skipped once that challenge is unlocked.
class WeddingPhotoShootLevel : public BlendShapeLevel {
public:
    bool shouldLevelBeSkipped() override;

protected:
    void OnCreate() override;

private:
    void handleCompletion();
};

/// A level that is skipped once it has been started, won or not.
class SeasonalLevel : public BlendShapeLevel {
public:
    std::string persistenceKey;

    static void markAsPlayed(const std::string& key);
    static bool wasPlayed(const std::string& key);
    bool shouldLevelBeSkipped() override { return wasPlayed(persistenceKey); }

protected:
    void OnStart() override;
};

/// Shows a character's extra clothing in the edition that calls for it, and hides it in the others.
class BikiniGirl : public Component {
public:
    List<Ref<Object>> extraClothing;
    bool forceDressUp = false;

    static bool shouldBeDressedUp();

protected:
    void OnStart() override;
};

}  // namespace quellor
