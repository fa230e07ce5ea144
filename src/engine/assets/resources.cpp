/*
 * Gives the game its free functions for resources, which pass requests to the run's `Library`
 * service. Loading ahead splits the work: a background thread parses the files, and `get` later
 * builds the resource through the ordinary `load`.
 */
#include "engine/assets/resources.h"

#include <future>
#include <set>

#include "engine/assets/library.h"
#include "engine/assets/registration.h"
#include "engine/assets/tree_reader.h"

namespace engine {
namespace {

// Takes the load by value, so the waiting routine holds its own share of the job and outlives the
// caller's `ResourceLoad`.
Routine doWaitFor(ResourceLoad load) {
    while (!load.isDone()) co_await nextFrame();
}

}  // namespace

DATA_ASSET(DataAsset, Referent);

Referent* TargetKind::pick(Object& object) const {
    if (accepts(object)) return &object;
    for (const auto& component : object.components()) {
        if (accepts(*component)) return component.get();
    }
    return accepts(object.transform()) ? &object.transform() : nullptr;
}

RefBase detail::load(const std::string& path, const TargetKind& kind) {
    RefBase resource;
    // A faulty file throws inside `guarded`, which leaves `resource` unset, just as when nothing
    // is there.
    guarded("", [&] { resource = service<Library>().find(path, kind); });
    return resource;
}

RefBase detail::require(const std::string& path, const TargetKind& kind) {
    RefBase resource = service<Library>().find(path, kind);
    if (!resource) throwError("There is no {} at \"{}\"", typeName(kind.type), path);
    return resource;
}

bool resourceExists(const std::string& path) {
    return service<Library>().exists(path);
}

List<std::string> listResources(const std::string& folder, bool withSubfolders) {
    return service<Library>().files->list(folder, withSubfolders);
}

struct ResourceLoad::Job {
    std::future<void> work;
    int startFrame;
};

ResourceLoad::ResourceLoad(std::string resourcePath) : path(std::move(resourcePath)) {
    // Holds its own copies of the path and the shared files, so the thread touches neither this
    // object nor the library. The last owner of the job waits for the thread when it lets go, as
    // futures from `std::async` do.
    auto work = [files = service<Library>().files, path = path] { files->parseAhead(path); };
    job = std::make_shared<Job>(Job{std::async(std::launch::async, std::move(work)), Time::frame()});
}

// A load is not done in the frame it began, even if the thread has finished. From the next frame
// on this blocks until it has, so the frame count does not depend on the disk, unless
// `unhurriedLoads` is set; then it just polls.
bool ResourceLoad::isDone() const {
    if (Time::frame() == job->startFrame) return false;
    if (!Run::current().config.unhurriedLoads) job->work.wait();
    return job->work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Routine ResourceLoad::finished() const {
    return doWaitFor(*this);
}

Ref<DataAsset> keepAsset(std::unique_ptr<DataAsset> asset) {
    return service<Library>().keep(std::move(asset), "");
}

std::optional<std::filesystem::path> findContentFile(const std::string& path) {
    return service<Library>().files->find(path);
}

const Node& loadYaml(const std::string& path) {
    const Node* document = service<Library>().files->document(path);
    if (!document) throwError("There is no file \"{}.yaml\" in the content folders", path);
    return *document;
}

Ref<Object> parseTemplate(const std::string& yaml, const std::string& name) {
    return TreeReader::read(parseYaml(yaml, name), name);
}

}  // namespace engine
