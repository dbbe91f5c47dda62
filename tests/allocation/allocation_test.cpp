// A program of its own, since it replaces the allocator in order to count its calls.
#include <cstdlib>
#include <new>

#include "live_test.h"

namespace {

std::size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace kalvire {
namespace {

class Allocation : public LiveTest {
protected:
    // The storage is the platform's affair, and the headless one allocates as it saves.
    Allocation() : LiveTest(progressWith(100)) { storage.writable = false; }

    std::size_t allocationsIn(float seconds) {
        const std::size_t before = allocations;
        wait(seconds);
        return allocations - before;
    }
};

TEST_F(Allocation, NoneInAFrameInWhichNothingIsCreated) {
    EXPECT_GT(allocationsIn(5.0f), 0U) << "the rain creates blocks, so this shows that it counts";

    gui().backgroundBlockGenerator->hide();
    press("Levels tab");
    drag({0.0f, 100.0f}, {0.0f, -100.0f});
    EXPECT_EQ(allocationsIn(5.0f), 0U);

    startLevel(50);
    EXPECT_EQ(allocationsIn(10.0f), 0U);
    press("Pause");
    EXPECT_EQ(allocationsIn(1.0f), 0U);
}

}  // namespace
}  // namespace kalvire
