/*
 * Applies one authoring action to an instance of a template and answers the changed tree. Names
 * are resolved to components first, then the assignments are read into fields, the action is
 * invoked, and frames are run until no routine is left. The log is redirected for the whole of
 * this, so an error logged at any stage makes the job fail at the end.
 */
#include "engine/assets/authoring.h"

#include <cstdio>

#include "engine/assets/tree_writer.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr float LONGEST_ACTION_SECONDS = 60;

/// Holds back the log's errors while it lives, to make the first of them the job's own, and then gives the log back to
/// whoever had it.
class ErrorWatch {
public:
    // Later errors are dropped, as they often follow from the first.
    ErrorWatch() {
        previous = redirectLog([this](LogLevel level, const std::string& message) {
            if (level != LogLevel::Error) return void(std::puts(message.c_str()));
            if (!firstError) firstError = message;
        });
    }
    // The listener holds `this`, so the watch has to stay where it is, and a copy would give the
    // log back twice.
    ErrorWatch(const ErrorWatch&) = delete;
    ~ErrorWatch() { redirectLog(std::move(previous)); }

    void throwIfAny() const {
        if (firstError) throw Error(*firstError);
    }

private:
    LogListener previous;
    std::optional<std::string> firstError;
};

/// "member" or "Type.member".
struct MemberName {
    // "Spawner.generate" splits at its last dot. Without a dot, `rfind` answers npos, and adding 1
    // wraps to 0, so the whole text is the member and the type stays null, which allows any
    // component.
    explicit MemberName(const std::string& text) : member(text.substr(text.rfind('.') + 1)) {
        if (member == text) return;
        const std::string typeText = text.substr(0, text.rfind('.'));
        type = findType(typeText);
        if (!type) throwError("There is no component type \"{}\"", typeText);
    }

    bool allows(const Component& component) const { return !type || component.typeInfo().isA(*type); }

    std::string member;
    const TypeInfo* type = nullptr;
};

Component& findActor(const Object& object, const MemberName& action) {
    Component* actor = nullptr;
    for (const auto& component : object.components()) {
        if (!action.allows(*component) || !component->typeInfo().findAction(action.member, false)) continue;
        // A second match is refused rather than letting the order of the components decide.
        if (actor)
            throwError("Several components of {} have \"{}\"; write Type.{}", object.path(), action.member,
                       action.member);
        actor = component.get();
    }
    if (!actor) throwError("No component of {} has the action \"{}\"", object.path(), action.member);
    return *actor;
}

Component& findHolder(Component& actor, const MemberName& field) {
    // The action's own component comes first, and a name without a type always ends here. So
    // `field.type` is not null in the error below.
    if (field.allows(actor)) return actor;
    for (const auto& component : actor.object().components()) {
        if (field.allows(*component)) return *component;
    }
    throwError("{} has no {}", actor.object().path(), field.type->name);
}

void assign(const std::string& assignment, Component& actor, Object& root) {
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos) throwError("Expected FIELD=VALUE, found \"{}\"", assignment);
    // Only the part before the first equals sign is split at a dot, so the value may hold dots and
    // equals signs: "speed=1.5" names `speed`.
    const MemberName name(assignment.substr(0, equals));
    Component& holder = findHolder(actor, name);
    const Field* field = holder.typeInfo().findField(name.member);
    if (!field) throwError("{} has no field \"{}\"", holder.typeInfo().name, name.member);
    const Node value = parseYaml(assignment.substr(equals + 1), name.member);
    field->type->read(field->in(static_cast<Referent*>(&holder)), value, {&holder.object(), &root});
}

void finishRoutines() {
    // Each frame advances by the fixed step, while the limit is checked against the real clock. An
    // action that started no routine runs no frame.
    while (routineCount() > 0) {
        if (Time::realNow() > LONGEST_ACTION_SECONDS) throwError("The action never ends");
        Run::current().frame(Time::FIXED_DELTA);
    }
}

}  // namespace

Node author(const AuthoringJob& job) {
    // Declared first and so destroyed last: the log is given back only after the instance is
    // released, also when something below throws.
    const ErrorWatch errors;
    const Ref<Object> source = require<Object>(job.templatePath);
    const Ref<Object> root = instantiate(source);
    root->setName(source->name());
    const Ref<Transform> target = root->transform().findChild(job.objectPath);
    if (!target) throwError("{} has no object \"{}\"", job.templatePath, job.objectPath);

    const MemberName action(job.action);
    Component& actor = findActor(target->object(), action);
    for (const std::string& assignment : job.assignments) assign(assignment, actor, *root);
    actor.typeInfo().findAction(action.member, false)->invoke(actor, nullptr);
    finishRoutines();
    // Must follow the routines, whose frames can log errors too.
    errors.throwIfAny();
    return writeTree(*root);
}

}  // namespace engine
