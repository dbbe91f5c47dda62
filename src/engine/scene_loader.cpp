/*
 * Every way of asking for a scene ends in one pending index; nothing is built here.
 */
#include "engine/scene_loader.h"

#include <string>

#include "engine/world.h"

namespace kalvire {

void SceneRequest::release() const {
    // An empty request does nothing, and a preloaded index is checked only now, so a bad one is
    // logged at release.
    if (loader_) loader_->load(index_);
}

void SceneLoader::load(int index) {
    if (index >= 0 && index < static_cast<int>(scenes_.size())) {
        next_ = index;
    } else {
        world_.device.log("There is no scene with build index " + std::to_string(index));
    }
}

void SceneLoader::load(std::string_view name) {
    for (std::size_t index = 0; index < scenes_.size(); ++index) {
        if (scenes_[index].name == name) return load(static_cast<int>(index));
    }
    world_.device.log("There is no scene named " + std::string(name));
}

}  // namespace kalvire
