/*
 * Gives each test a run of its own, stepped by hand, and a scratch folder that comes first among
 * its content folders. spawn and at leave the untyped work to spawnTree and pickAt, which throw
 * when the wanted type is not there. Paths start from the tree spawned last, so spawn has to come
 * before at.
 */
#include "support/scene_test.h"

#include <cstdlib>

#include "engine/assets/content_files.h"

// Stands in glm's namespace, where GoogleTest finds it through the argument's type.
void glm::PrintTo(const vec2& value, std::ostream* out) {
    *out << engine::formatText("{}", value);
}

void glm::PrintTo(const vec3& value, std::ostream* out) {
    *out << engine::formatText("{}", value);
}

namespace engine {
namespace {

MATCHER_P2(IsWithin, tolerance, expected, formatText("is within {} of {}", tolerance, expected)) {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace

SceneTest::SceneTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "quellor-test-XXXXXX";
    // mkdtemp replaces the six X in place, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throwError("Cannot make {}", pattern);
    scratch = pattern;
    config.contentFolders = {scratch, programFolder() / "fixtures", programFolder() / "content",
                             programFolder() / "generated"};
    restart();
}

SceneTest::~SceneTest() {
    run.reset();
    // A folder that cannot be removed must not make the destructor throw.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

void SceneTest::restart() {
    // The assignment below would build the new run while the old one still lived.
    run.reset();
    run = std::make_unique<engine::Run>(config);
}

void SceneTest::step(int frameCount) {
    for (int i = 0; i < frameCount; ++i) run->frame(FRAME_SECONDS);
}

void SceneTest::advance(float duration) {
    // Rounded, because the quotient may fall just short of a whole number; 1.1 seconds makes 66
    // frames.
    step(roundToInt(duration / FRAME_SECONDS));
}

void SceneTest::writeContent(const std::string& path, std::string_view text) const {
    writeFile(scratch / path, text);
}

RefBase SceneTest::spawnTree(const std::string& yaml, const TargetKind& kind) {
    const Ref<Object> source = parseTemplate(yaml);
    lastSpawned = instantiate(source);
    lastSpawned->setName(source->name());
    // Only the copy stays in the scene, under its source's name.
    destroyNow(source);
    const Referent* wanted = nullptr;
    // Keeps the first match of the visit, and asks no further objects after it.
    lastSpawned->visitTree([&](Object& object) { wanted = wanted ? wanted : kind.pick(object); });
    if (!wanted) throwError("The spawned tree has no {}", typeName(kind.type));
    return RefBase(wanted);
}

RefBase SceneTest::pickAt(std::string_view path, const TargetKind& kind) const {
    const Ref<Transform> found = lastSpawned->transform().findChild(path);
    const Referent* target = found ? kind.pick(found->object()) : nullptr;
    if (!target) throwError("There is no {} at {}", typeName(kind.type), path);
    return RefBase(target);
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

}  // namespace engine
