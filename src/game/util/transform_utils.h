#pragma once

#include "game/util/any_transform.h"
#include "game/util/int_vec2.h"

namespace quellor {

class GameManager;
class Level;

inline constexpr int DEFAULT_SEARCH_DEPTH = 5;

/// The game's way of finding components, a builder for editing a transform, and small pieces of geometry.
///
/// Searches go parents first, in sibling order; depth 0 is the object alone. `T` may be a base class or an interface.
class TransformUtils {
public:
    /// Only each object's first `T` is considered. Unset when there is no match or no `from`.
    template <class T>
    static Ref<T> find(AnyTransform from, int childrenDepth = DEFAULT_SEARCH_DEPTH, bool includeInactive = false) {
        return findFirst<T>(from, childrenDepth, [&](const Ref<T>& found) { return counts(found, includeInactive); });
    }
    /// On an object of that name, active or not.
    template <class T>
    static Ref<T> find(AnyTransform from, std::string_view name, int childrenDepth = DEFAULT_SEARCH_DEPTH) {
        return findFirst<T>(from, childrenDepth, [&](const Ref<T>& found) { return component(found).name() == name; });
    }

    /// Appends every `T`, several of one object too.
    template <class T>
    static void findAll(AnyTransform from, List<Ref<T>>& outList, int depth, bool includeInactive = false) {
        walk(*from, std::max(depth, 0), [&](const Object& object) {
            for (Ref<T>& found : object.getAll<T>()) {
                if (counts(found, includeInactive)) outList.push_back(std::move(found));
            }
            return false;
        });
    }
    template <class T>
    static void findAll(AnyTransform from, List<Ref<T>>& outList, bool includeInactive = false) {
        findAll(from, outList, DEFAULT_SEARCH_DEPTH, includeInactive);
    }

    /// These two append the first `T` of each such object, active or not. A negative depth has no limit.
    template <class T>
    static void findAllByName(AnyTransform from, List<Ref<T>>& outList, std::string_view name, int depth = -1) {
        collectFirsts(*from, outList, depth, [&](const Object& object) { return object.name() == name; });
    }
    template <class T>
    static void findAllByTag(AnyTransform from, List<Ref<T>>& outList, std::string_view tag, int depth = -1) {
        collectFirsts(*from, outList, depth, [&](const Object& object) { return object.tag == tag; });
    }

    /// Here depth 1 is the scene's roots alone.
    template <class T>
    static Ref<T> findInScene(int depth, bool includeInactive = false) {
        for (const Ref<Object>& root : sceneRoots()) {
            if (Ref<T> found = find<T>(root, depth - 1, includeInactive)) return found;
        }
        return {};
    }
    /// Appends at most one match for each root.
    template <class T>
    static void findAllInScene(List<Ref<T>>& outList, int depth) {
        for (const Ref<Object>& root : sceneRoots()) {
            if (Ref<T> found = find<T>(root, depth - 1)) outList.push_back(std::move(found));
        }
    }

    /// The nearest upwards, active or not.
    template <class T>
    static Ref<T> findParent(AnyTransform from, bool includeSelf = true) {
        if (!from) return {};
        const Ref<T> own = includeSelf ? from->get<T>() : Ref<T>();
        return own ? own : findParent<T>(from->parent());
    }

    template <class T>
    static bool hasComponent(AnyTransform on) {
        return static_cast<bool>(on->get<T>());
    }
    /// Its object is active and, unless it is one of the engine's components, it is enabled.
    static bool isActive(const Component& component);
    static const std::string& getGameScene() { return sceneName(); }

    /// Begins a chain, as in `TransformUtils::set(lid).localY(2).scale(0.5f)`. All chains share one builder, so one
    /// must end before the next begins.
    static TransformUtils& set(AnyTransform target);
    TransformUtils& x(float value) { return moveTo(0, value); }
    TransformUtils& y(float value) { return moveTo(1, value); }
    TransformUtils& z(float value) { return moveTo(2, value); }
    TransformUtils& localX(float value) { return moveLocallyTo(0, value); }
    TransformUtils& localY(float value) { return moveLocallyTo(1, value); }
    TransformUtils& localZ(float value) { return moveLocallyTo(2, value); }
    TransformUtils& add(Vec3 offset);
    TransformUtils& add(float dx, float dy, float dz) { return add({dx, dy, dz}); }
    TransformUtils& addX(float value) { return add(value, 0, 0); }
    TransformUtils& addY(float value) { return add(0, value, 0); }
    TransformUtils& addZ(float value) { return add(0, 0, value); }
    TransformUtils& addLocalX(float value) { return localX(transform->localPosition().x + value); }
    TransformUtils& addLocalY(float value) { return localY(transform->localPosition().y + value); }
    TransformUtils& addLocalZ(float value) { return localZ(transform->localPosition().z + value); }
    TransformUtils& localScaleX(float value) { return scaleAlong(0, value); }
    TransformUtils& localScaleY(float value) { return scaleAlong(1, value); }
    TransformUtils& localScaleZ(float value) { return scaleAlong(2, value); }
    TransformUtils& scale(float value);
    /// Sets the world yaw, in degrees.
    TransformUtils& rotY(float value);

    /// Within `threshold`, or the engine's tolerance when that is 0 or less.
    static bool Approximately(float a, float b, float threshold);
    static void setLayerRecursively(AnyTransform root, int layer);
    /// Around its position and the renderers of its active objects.
    static Bounds getMaxBounds(AnyTransform root);

    static Vec2 toV2(Vec3 vector) { return {vector.x, vector.y}; }
    static Vec3 toV3(Vec2 vector) { return {vector, 0}; }
    static List<Vec2> toV2(const std::vector<Vec3>& vectors);
    static List<Vec2> toV2(const std::vector<IntVec2>& vectors);
    static List<Vec3> toV3(const std::vector<Vec2>& vectors);
    static Vec2 leftPerp(Vec2 vector) { return {-vector.y, vector.x}; }
    static Vec2 rightPerp(Vec2 vector) { return {vector.y, -vector.x}; }

    /// Points every `stepLength` along the path, from its start; what is left over at the end is dropped.
    static List<Vec2> pathAsSteps(const List<Vec2>& path, float stepLength);
    /// These two throw on an empty list.
    static Bounds getBounds(const List<Vec2>& points);
    static Bounds encapsulateBounds(const List<Bounds>& boxes);
    static void addMargin(Bounds& box, float margin);
    static void addMargin(Bounds& box, float left, float right, float down, float up);
    /// The centres of a row of items that is centred on 0.
    static List<float> getEvenDistributionAroundCenter(float itemWidth, float gap, int count);
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);

    /// One frame of smoothing, each time from rest.
    static Quat SmoothDampQuaternion(Quat current, Quat target, float smoothTime);
    static Vec3 SmoothDampEuler(Vec3 current, Vec3 target, float smoothTime);
    static Vec3 SmoothDampVector(Vec3 current, Vec3 target, float smoothTime);
    /// The absolute difference once each is brought into -180..180, so not always the shorter way round.
    static float deltaAngle(float angle1, float angle2);

private:
    template <class T>
    static const Component& component(const Ref<T>& found) {
        return static_cast<const Component&>(*found.referent());
    }
    template <class T>
    static bool counts(const Ref<T>& found, bool includeInactive) {
        return includeInactive || isActive(component(found));
    }

    /// Ends as soon as `visit` answers true.
    template <class Visit>
    static bool walk(const Transform& from, int depth, const Visit& visit) {
        if (visit(from.object())) return true;
        for (int i = 0; depth != 0 && i < from.childCount(); ++i) {
            if (walk(from.child(i), depth - 1, visit)) return true;
        }
        return false;
    }

    template <class T, class Test>
    static Ref<T> findFirst(AnyTransform from, int depth, const Test& test) {
        Ref<T> found;
        const auto matches = [&](const Object& object) { return (found = object.get<T>()) && test(found); };
        return from && walk(*from, std::max(depth, 0), matches) ? found : Ref<T>();
    }

    template <class T, class Test>
    static void collectFirsts(const Transform& from, List<Ref<T>>& outList, int depth, const Test& test) {
        walk(from, depth, [&](const Object& object) {
            if (Ref<T> found = object.get<T>(); found && test(object)) outList.push_back(std::move(found));
            return false;
        });
    }

    TransformUtils& moveTo(int axis, float value);
    TransformUtils& moveLocallyTo(int axis, float value);
    TransformUtils& scaleAlong(int axis, float value);

    static TransformUtils instance;
    Ref<Transform> transform;
};

/// The everyday searches in their short form: `findAll<GuidePoint>(this, 10)`, `findParent<CutScene>(target)`.
inline namespace TransformExtensions {

template <class T>
Ref<T> find(AnyTransform from, int childrenDepth = DEFAULT_SEARCH_DEPTH, bool includeInactive = false) {
    return TransformUtils::find<T>(from, childrenDepth, includeInactive);
}

template <class T>
Ref<T> find(AnyTransform from, std::string_view name, int childrenDepth = DEFAULT_SEARCH_DEPTH) {
    return TransformUtils::find<T>(from, name, childrenDepth);
}

template <class T>
List<Ref<T>> findAll(AnyTransform from, int childrenDepth = DEFAULT_SEARCH_DEPTH, bool includeInactive = false) {
    List<Ref<T>> found;
    TransformUtils::findAll(from, found, childrenDepth, includeInactive);
    return found;
}

template <class T>
Ref<T> findParent(AnyTransform from, bool includeSelf = true) {
    return TransformUtils::findParent<T>(from, includeSelf);
}

/// The enclosing level, never one on the object itself.
Ref<Level> findLevelParent(AnyTransform from);
/// The active, enabled one on a root of the scene.
Ref<GameManager> getGameManager();

inline void setPositionY(AnyTransform target, float y) {
    TransformUtils::set(target).y(y);
}

}  // namespace TransformExtensions

}  // namespace quellor
