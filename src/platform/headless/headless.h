// A platform without window, loudspeaker or disk, which records what the game asks of it.
// Whoever holds the world steps it by hand and pushes the touches.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace kalvire {

class RecordingAudio final : public Audio {
public:
    /// The names of the clips played once, in order.
    std::vector<std::string_view> played;

    /// The volume at which the clip is repeating; 0 if it is not.
    float loopVolume(const Clip& clip) const;

    void play(const Clip& clip) override { played.push_back(clip.name); }
    void loop(const Clip& clip, float volume) override { loops_[&clip] = volume; }

private:
    std::map<const Clip*, float> loops_;
};

class MemoryStorage final : public Storage {
public:
    std::map<std::string, Values, std::less<>> stores;
    bool writable = true;
    /// How many values have been written or deleted.
    std::size_t writes = 0;

    Values load(std::string_view store) override;
    bool update(std::string_view store, const Update& changesTo) override;
};

class RecordingDevice final : public Device {
public:
    int vibrations = 0;
    std::vector<std::string> opened;
    std::vector<std::string> logged;
    bool hasQuit = false;
    std::string desktop;

    void vibrate() override { ++vibrations; }
    void openAddress(std::string_view address) override { opened.emplace_back(address); }
    void quit() override { hasQuit = true; }
    void log(std::string_view line) override { logged.emplace_back(line); }
    std::string desktopFolder() override { return desktop; }
};

struct Headless {
    RecordingAudio audio;
    MemoryStorage storage;
    RecordingDevice device;
};

}  // namespace kalvire
