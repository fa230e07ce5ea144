#pragma once

namespace quellor {

/// Tells the memory that a stretch of work loses from what earlier work lost, which stays lost and would otherwise be
/// reported again at every later look. Only a build with the address sanitizer can tell; elsewhere nothing is lost.
/// One at a time.
class LeakCheck {
public:
    /// Starts the first stretch.
    LeakCheck();
    LeakCheck(const LeakCheck&) = delete;
    ~LeakCheck();

    /// Whether memory has been lost since the last time of asking, or since the start, and ends the stretch. The
    /// sanitizer reports what is lost at once; that memory is then set aside, so that it is not reported again.
    bool hasLost();
};

}  // namespace quellor
