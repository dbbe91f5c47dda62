// A reference to an object or a component that knows when it is stale.
#pragma once

#include <cstdlib>
#include <memory>

namespace kalvire {

/// Does not own what it refers to, and is empty once that has been removed from the world.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}
    Ref(T* target) {
        if (target) *this = Ref(*target);
    }

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }

    /// Following an empty reference is a wiring fault of the scene, so it stops the program.
    T& operator*() const {
        if (!get()) std::abort();
        return *target_;
    }
    T* operator->() const { return &**this; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

}  // namespace kalvire
