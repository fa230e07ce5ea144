#include "engine/physics/simulation/link.h"

namespace engine::sim {
namespace {

constexpr float CORRECTION = 0.2f;  ///< The share of a joint's error that one solve undoes.
constexpr float GIVE = 0.03f;       ///< Lets demands that cannot all be met settle on a compromise.
/// A joint to something that nothing can stop gives sooner, rather than tear a chain or drag it through the floor.
constexpr float HANDLE_GIVE = 0.3f;
constexpr float MAX_CORRECTION_SPEED = 12;
constexpr float LIMIT_NOTICE = 0.3f;  ///< A limit further off than this cannot be reached in one solve.

class RowWriter {
public:
    RowWriter(std::vector<Row>& rows, float seconds) : rows(rows), seconds(seconds) {}

    /// Keeps what `row` measures, now at `value`, within `range`.
    void limit(Row row, float value, Range range, float& impulse) {
        const bool isNearLow = value - range.low < range.high - value;
        const float room = isNearLow ? value - range.low : range.high - value;
        if (!(room < LIMIT_NOTICE)) {
            impulse = 0;
            return;
        }
        const float outwards = room > 0 ? room / seconds : std::max(room * CORRECTION / seconds, -MAX_CORRECTION_SPEED);
        row.speed = isNearLow ? -outwards : outwards;
        row.give = row.a->isDynamic() && row.b->isDynamic() ? GIVE : HANDLE_GIVE;
        if (range.low < range.high) (isNearLow ? row.minImpulse : row.maxImpulse) = 0;
        add(row, impulse);
    }

    /// Closes a gap of `error` with something that itself moves at `speed`.
    void pull(Row row, float error, float speed, const Spring& spring, float& impulse) {
        const float resistance = spring.damping + spring.stiffness * seconds;
        row.speed = speed + error * spring.stiffness / resistance;
        row.softness = 1 / (resistance * seconds);
        force(row, {-spring.maxForce, spring.maxForce}, impulse);
    }

    void force(Row row, Range allowed, float& impulse) {
        row.minImpulse = allowed.low * seconds;
        row.maxImpulse = allowed.high * seconds;
        add(row, impulse);
    }

private:
    void add(Row row, float& impulse) {
        row.impulse = &impulse;
        rows.push_back(row);
    }

    std::vector<Row>& rows;
    float seconds;
};

constexpr std::array<Vec3, 3> AXES{RIGHT, UP, FORWARD};

Row turning(Body* a, Body* b, Vec3 axis) {
    return {.a = a, .b = b, .angularA = axis, .angularB = axis};
}

bool isLimited(const std::array<Range, 3>& ranges) {
    return std::ranges::any_of(ranges,
                               [](Range range) { return std::isfinite(range.low) || std::isfinite(range.high); });
}

void limitTravel(Link& link, const RigidPose& a, const RigidPose& b, RowWriter& writer) {
    // A ball joint holds along the world's axes, where last time's impulses still point the right way.
    const bool isBall = std::ranges::all_of(link.travel, [](Range range) { return range.low == range.high; });
    const Vec3 leverA = a.position - link.a->center();
    const Vec3 leverB = (isBall ? b : a).position - link.b->center();
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = isBall ? AXES[i] : b.rotation * AXES[i];
        const Row row{link.a, link.b, axis, glm::cross(leverA, axis), glm::cross(leverB, axis)};
        writer.limit(row, glm::dot(a.position - b.position, axis), link.travel[i], link.impulses.travel[i]);
    }
}

/// 2 for an axis that has not swung, and never 0: a swing of half a turn has no direction.
float nearnessOf(Vec3 tip) {
    return std::max(1 + tip.x, 0.1f);
}

void limitTurn(Link& link, Quat a, Quat b, RowWriter& writer) {
    const Quat relative = glm::conjugate(b) * a;
    const Vec3 tip = relative * RIGHT;
    const float nearness = nearnessOf(tip);
    const float tanY = -tip.z / nearness;
    const float tanZ = tip.y / nearness;

    const Vec3 angles = turnAngles(relative);
    // The angular velocity along each of these is the rate at which its angle grows.
    const std::array<Vec3, 3> axes{
        (RIGHT + tip) / nearness,
        glm::cross(tip, Vec3(-tanY, 0, -1)) * (2 / (nearness * (1 + tanY * tanY))),
        glm::cross(tip, Vec3(-tanZ, 1, 0)) * (2 / (nearness * (1 + tanZ * tanZ))),
    };
    for (int i = 0; i < 3; ++i) {
        writer.limit(turning(link.a, link.b, b * axes[i]), angles[i], link.turn[i], link.impulses.turn[i]);
    }
}

void driveTurn(Link& link, Quat a, Quat b, RowWriter& writer) {
    const Vec3 error = turnBetween(a, b * link.driveRotation);
    const Vec3 velocity = b * link.driveVelocity;
    for (int i = 0; i < 3; ++i) {
        writer.pull(turning(link.a, link.b, AXES[i]), error[i], velocity[i], link.drive, link.impulses.drive[i]);
    }
}

}  // namespace

Vec3 turnAngles(Quat rotation) {
    const Vec3 tip = rotation * RIGHT;
    const float twist = std::atan2(rotation.x * signOf(rotation.w), std::abs(rotation.w));
    return 2.0f * Vec3(twist, std::atan(-tip.z / nearnessOf(tip)), std::atan(tip.y / nearnessOf(tip)));
}

void addRows(Link& link, float seconds, std::vector<Row>& rows) {
    RowWriter writer(rows, seconds);
    const RigidPose a = link.a->pose() * link.frameA;
    const RigidPose b = link.b->pose() * link.frameB;
    // Later rows win, so the firmest come last.
    if (!link.drive.isSlack()) driveTurn(link, a.rotation, b.rotation, writer);
    if (link.motorTorque.low < link.motorTorque.high) {
        Row row = turning(link.a, link.b, a.rotation * RIGHT);
        row.speed = link.motorSpeed;
        writer.force(row, link.motorTorque, link.impulses.motor);
    }
    if (isLimited(link.turn)) limitTurn(link, a.rotation, b.rotation, writer);
    limitTravel(link, a, b, writer);
}

void addPinRows(Body& body, Body& ground, float seconds, float secondsAhead, std::vector<Row>& rows) {
    const Pin& pin = body.pin;
    if (pin.linear.isSlack()) {
        body.pinImpulses = {};
        return;
    }
    RowWriter writer(rows, seconds);
    const Vec3 gap = body.centerAt(pin.target) - pin.velocity * secondsAhead - body.center();
    const Vec3 turn = turnBetween(body.pose().rotation, pin.target.rotation) - pin.angularVelocity * secondsAhead;
    for (int i = 0; i < 3; ++i) {
        writer.pull({&body, &ground, AXES[i]}, gap[i], pin.velocity[i], pin.linear, body.pinImpulses[i]);
        if (pin.angular.isSlack()) continue;
        writer.pull(turning(&body, &ground, AXES[i]), turn[i], pin.angularVelocity[i], pin.angular,
                    body.pinImpulses[3 + i]);
    }
}

}  // namespace engine::sim
