#include "engine/RoutineFrames.h"

#include <array>
#include <new>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kGranule = 64;      // sizes are kept in steps of this
constexpr std::size_t kBuckets = 32;      // frames up to 2 KiB are kept; larger ones are not
constexpr std::size_t kKeptPerSize = 32;  // enough for the routines that run at once

// Set once this thread's shelf is gone (a frame freed while the thread ends goes straight back).
thread_local bool t_shelfGone = false;

struct FreeFrame {
    FreeFrame* next;
};

class FrameShelf {
  public:
    FrameShelf() = default;
    FrameShelf(const FrameShelf&) = delete;
    FrameShelf& operator=(const FrameShelf&) = delete;
    ~FrameShelf() {
        t_shelfGone = true;
        for (FreeFrame* head : heads_)
            while (head) ::operator delete(std::exchange(head, head->next));
    }

    void* Take(std::size_t bucket) {
        FreeFrame* head = heads_[bucket];
        if (!head) return nullptr;
        heads_[bucket] = head->next;
        --counts_[bucket];
        return head;
    }
    bool Keep(std::size_t bucket, void* frame) {
        if (counts_[bucket] == kKeptPerSize) return false;
        heads_[bucket] = new (frame) FreeFrame{heads_[bucket]};
        ++counts_[bucket];
        return true;
    }

  private:
    std::array<FreeFrame*, kBuckets> heads_{};
    std::array<std::size_t, kBuckets> counts_{};
};

thread_local FrameShelf t_shelf;

// The bucket of a size, or kBuckets for a size that is not kept. Under the address sanitiser
// nothing is kept, so that a frame used after its routine ended is still caught.
std::size_t BucketOf(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    (void)size;
    return kBuckets;
#else
    const std::size_t bucket = (size + kGranule - 1) / kGranule;
    return bucket < kBuckets && !t_shelfGone ? bucket : kBuckets;
#endif
}

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t bucket = BucketOf(size);
    if (bucket == kBuckets) return ::operator new(size);
    if (void* kept = t_shelf.Take(bucket)) return kept;
    return ::operator new(bucket* kGranule);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t bucket = BucketOf(size);
    if (bucket == kBuckets || !t_shelf.Keep(bucket, frame)) ::operator delete(frame);
}

}  // namespace engine
