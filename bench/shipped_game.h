#pragma once

#include <string>
#include <vector>

#include "playthrough/player.h"

namespace quellor {

/// Every level template that a file of the catalogue names, as levels/name, in order of name.
std::vector<std::string> shippedLevels();

/// Keeps the first error that is logged while it lives.
class FirstError {
public:
    FirstError();
    FirstError(const FirstError&) = delete;
    ~FirstError();

    std::string message;
};

/// The real game on a fresh save, booted from its first scene and waiting in a level that can be played. Given a
/// level, it plays that one as its whole main line.
class ShippedGame {
public:
    explicit ShippedGame(const std::string& level = {}, RunConfig config = {});

    FirstError error;  ///< First, so that it hears the run to its end.
    Run run;
    Player player;
};

/// A finger that rests on each handle of the level in turn and circles there, as a player trying a pose does. Where
/// the level has no handle, it circles in the middle of the screen.
class CirclingFinger {
public:
    /// Posts this frame's touch.
    void move(Level& level);
    void lift();
    /// Whether a handle of the level takes the finger now.
    static bool isHolding(Level& level);

private:
    Vec2 nextHandle(Level& level);
    Vec2 position() const;

    Vec2 anchor;
    int frame = -1;  ///< Of the present touch; -1 while the finger is up.
    int handle = 0;
};

/// Frame times in milliseconds.
class FrameTimes {
public:
    void add(double milliseconds) { times.push_back(milliseconds); }
    /// 50 is the median.
    double percentile(double share);

private:
    std::vector<double> times;
};

/// Wall-clock seconds.
double wallSeconds();

}  // namespace quellor
