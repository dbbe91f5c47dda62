// A world with empty scenes for the engine's tests to fill, and a component that tells its story.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art/game_atlas.h"
#include "rig/rig.h"

namespace kalvire {

class Probe : public Component {
public:
    // Keeps a reference, so the story must outlive the probe.
    explicit Probe(std::vector<std::string>& story) : story_(story) {}

    // The hooks start as functions that do nothing, because calling an empty std::function would
    // throw.
    std::function<void()> whenCreated = [] {};
    std::function<void()> whenDestroyed = [] {};

    using Component::callAfter;
    using Component::start;
    using Component::stop;

    void onCreate() override {
        // Told before the hook runs, so whatever the hook causes stands later in the story.
        tell("created");
        whenCreated();
    }
    void onFrame() override {
        // Only the first frame is told, so a story doesn't grow with the number of steps.
        if (!std::exchange(stepped_, true)) tell("stepped");
    }
    void onDestroy() override {
        tell("destroyed");
        whenDestroyed();
    }
    void onContact(Object& other) override { tell("touched " + other.name()); }
    void onEnter(Object& other) override { tell("entered by " + other.name()); }
    void onCall(std::string_view operation) override { tell("called " + std::string(operation)); }

private:
    void tell(const std::string& event) { story_.push_back(object().name() + " " + event); }

    std::vector<std::string>& story_;
    bool stepped_ = false;
};

class EmptyWorld : public testing::Test {
protected:
    Probe& addProbe(const std::string& name) { return world.addObject(name).add<Probe>(story); }
    /// What has happened since it was last asked.
    std::vector<std::string> news() { return std::exchange(story, {}); }

    // Declared before the rig and so destroyed after it: a probe that goes down with the world can
    // still write here.
    std::vector<std::string> story;
    // The scenes are numbered from 0, so a test reaches "Second" as scene 1.
    Rig rig{{"Test", {{"First", [](World&) {}}, {"Second", [](World&) {}}}, gameAtlas(), {}}};
    World& world = rig.world();
};

}  // namespace kalvire
