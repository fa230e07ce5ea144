#include "robustness/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
int __sanitizer_get_ownership(const volatile void* block);
}
#endif

namespace quellor {

#if defined(__SANITIZE_ADDRESS__)
namespace {

/// Of the blocks allocated in one stretch, those that it can set aside.
constexpr size_t MOST_BLOCKS = size_t(1) << 24;

/// The blocks allocated since the stretch began, inverted so that the leak checker does not take them for
/// references. They are kept outside the heap and the program's variables, where the checker does not look; pages
/// are taken only as they are written.
uintptr_t* blocks = nullptr;
std::atomic<size_t> blockCount = 0;
std::atomic<bool> recording = false;

// Runs inside the allocator, so it allocates nothing itself.
void noteBlock(const volatile void* block, size_t) {
    if (!recording.load(std::memory_order_relaxed)) return;
    const size_t slot = blockCount.fetch_add(1, std::memory_order_relaxed);
    if (slot < MOST_BLOCKS) blocks[slot] = ~reinterpret_cast<uintptr_t>(block);
}

void ignoreFree(const volatile void*) {}

void startRecording() {
    static const bool hooked = [] {
        void* space = mmap(nullptr, MOST_BLOCKS * sizeof(uintptr_t), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (space == MAP_FAILED) return false;
        blocks = static_cast<uintptr_t*>(space);
        return __sanitizer_install_malloc_and_free_hooks(noteBlock, ignoreFree) != 0;
    }();
    blockCount = 0;
    recording = hooked;
}

}  // namespace

LeakCheck::LeakCheck() {
    startRecording();
}

LeakCheck::~LeakCheck() {
    recording = false;
}

bool LeakCheck::hasLost() {
    recording = false;
    const bool lost = __lsan_do_recoverable_leak_check() != 0;
    if (lost) {
        for (size_t i = 0; i < std::min(blockCount.load(), MOST_BLOCKS); ++i) {
            const auto* block = reinterpret_cast<const void*>(~blocks[i]);
            if (__sanitizer_get_ownership(block)) __lsan_ignore_object(block);
        }
    }
    startRecording();
    return lost;
}
#else
LeakCheck::LeakCheck() = default;
LeakCheck::~LeakCheck() = default;

bool LeakCheck::hasLost() {
    return false;
}
#endif

}  // namespace quellor
