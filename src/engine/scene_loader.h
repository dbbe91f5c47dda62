// The scenes of a program, and the changes between them.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kalvire {

class SceneLoader;
class World;

struct Scene {
    std::string_view name;
    void (*build)(World&);
};

/// A scene that is ready to take over, held back until it is released.
class SceneRequest {
public:
    SceneRequest() = default;

    explicit operator bool() const { return loader_ != nullptr; }
    void release() const;

private:
    friend class SceneLoader;
    SceneRequest(SceneLoader& loader, int index) : loader_(&loader), index_(index) {}

    SceneLoader* loader_ = nullptr;
    int index_ = 0;
};

/// A scene that is asked for takes over at the end of the frame; of several, the last one does.
class SceneLoader {
public:
    /// The scenes in build order. The first one is asked for.
    SceneLoader(World& world, std::vector<Scene> scenes)
        : world_(world), scenes_(std::move(scenes)) {}

    int activeIndex() const { return active_; }
    std::string_view activeName() const { return scenes_[active_].name; }

    /// A scene that the program lacks is logged, and the active one stays.
    void load(int index);
    void load(std::string_view name);
    /// Scenes are code and are built within a frame, so there is nothing to fetch beforehand.
    SceneRequest preload(int index) { return {*this, index}; }

private:
    friend class World;

    World& world_;
    std::vector<Scene> scenes_;
    int active_ = 0;
    std::optional<int> next_ = 0;
};

}  // namespace kalvire
