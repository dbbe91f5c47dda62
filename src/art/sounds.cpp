// The sound effects. Their notes come from A minor and C major, the keys of the music. A phone's
// speaker gives little below 400 Hz, so the heavy ones carry their weight in overtones.
#include "art/sounds.h"

#include <array>
#include <initializer_list>

#include "art/synth.h"

namespace kalvire::sounds {
namespace {

using namespace synth;
using Pcm = std::vector<std::int16_t>;

// Peaks, as fractions of full scale. The more often a sound is heard, the quieter it is.
constexpr float kQuiet = 0.20f;
constexpr float kMedium = 0.25f;
constexpr float kLoud = 0.30f;

/// A wooden bar. It is gone before the next tap, even at seven a second.
constexpr Voice kMallet{
    .envelope = {.halfLife = 0.028}, .overtones = {0.25f, 0.1f, 0.4f}, .overtoneHalfLife = 0.015};

/// A short upward pop.
constexpr Voice kBubble{.envelope = {.halfLife = 0.011, .release = 0.02},
                        .overtones = {0.2f},
                        .bend = -7,
                        .bendHalfLife = 0.004};

/// Glass, for good news.
constexpr Voice kChime{.envelope = {.halfLife = 0.11, .release = 0.15},
                       .overtones = {0.4f, 0.08f, 0.18f, 0, 0, 0.05f},
                       .overtoneHalfLife = 0.07};

/// A hollow buzz that sags into its note, for bad news.
constexpr Voice kGroan{.envelope = {.attack = 0.005, .halfLife = 0.14, .release = 0.05},
                       .overtones = {0.4f, 0.9f, 0.3f, 0.5f, 0.1f, 0.2f},
                       .overtoneHalfLife = 0.16,
                       .bend = 2,
                       .bendHalfLife = 0.03};

/// Thick metal, for a boss's armour.
constexpr Voice kArmour{.envelope = {.halfLife = 0.035},
                        .overtones = {0.9f, 0.7f, 0.2f, 0.45f, 0, 0.25f},
                        .overtoneHalfLife = 0.035,
                        .bend = 5,
                        .bendHalfLife = 0.004};

/// A weight landing.
constexpr Voice kThud{.envelope = {.halfLife = 0.05, .release = 0.06},
                      .overtones = {0.6f, 0.4f, 0.2f},
                      .overtoneHalfLife = 0.06,
                      .bend = 19,
                      .bendHalfLife = 0.014};

constexpr Noise kKnock{.envelope = {.attack = 0.001, .halfLife = 0.008}, .from = 1800};
constexpr Noise kShards{
    .envelope = {.halfLife = 0.025}, .from = 5000, .to = 1500, .sweepHalfLife = 0.03};
constexpr Noise kBlast{
    .envelope = {.halfLife = 0.11, .release = 0.2}, .from = 3200, .to = 400, .sweepHalfLife = 0.06};
constexpr Noise kRubble{.envelope = {.halfLife = 0.16, .release = 0.2}, .from = 1100, .to = 250};

constexpr Echo kShimmer{.repeats = 2, .delay = 0.11, .feedback = 0.25f};

/// Notes played one after another.
struct Run {
    double at = 0;    ///< When the first starts, in seconds.
    // Left at zero, the notes start together as a chord.
    double gap = 0;   ///< From one start to the next, in seconds.
    double hold = 0;  ///< The length of each, in seconds.
    // Only weighs this layer against the others in the track, since normalised() sets the final
    // level.
    float gain = 1;
    Echo echo{};
};

// Time moves on by the gap and not by the hold, so longer notes overlap. The five chimes of
// bossKill() start every 0.05 s, from 0.03 to 0.23 s, and are held for 0.3 s each.
void play(Track& track, const Voice& voice, std::initializer_list<std::string_view> notes,
          const Run& run) {
    double at = run.at;
    for (const std::string_view note : notes) {
        track.add(at, render(voice, pitchOf(note), run.hold), run.gain, run.echo);
        at += run.gap;
    }
}

Pcm click() {
    Track track;
    play(track, kBubble, {"G5"}, {.hold = 0.045});
    return track.normalised(kQuiet);
}

Pcm locked() {
    Track track;
    play(track, kGroan, {"D4", "B3"}, {.gap = 0.11, .hold = 0.04});
    return track.normalised(kQuiet);
}

// The fewer hits a cube has left, the higher the note: E5 with two left, A5 with one, and then C6
// in cubeKill().
Pcm cubeHit(std::string_view note) {
    Track track;
    play(track, kMallet, {note}, {.hold = 0.1});
    track.add(0, render(kKnock, 0.02), 0.8f);
    return track.normalised(kQuiet);
}

Pcm cubeKill() {
    Track track;
    play(track, kMallet, {"C6"}, {.hold = 0.12});
    // The E6 comes 35 ms behind the C6 and at less than half its gain, so it colours the first
    // note more than it sounds as a second.
    play(track, kMallet, {"E6"}, {.at = 0.035, .hold = 0.11, .gain = 0.4f});
    play(track, kBubble, {"A4"}, {.hold = 0.05, .gain = 0.6f});
    track.add(0, render(kShards, 0.1), 0.7f);
    return track.normalised(kMedium);
}

Pcm cubeLost() {
    Track track;
    play(track, kThud, {"A2"}, {.hold = 0.15});
    play(track, kGroan, {"E4", "A3"}, {.gap = 0.09, .hold = 0.11, .gain = 0.7f});
    // A gain above 1 is no mistake: noise is weighed against the notes here, and the whole mix is
    // then brought to its peak.
    track.add(0, render(kKnock, 0.03), 2);
    return track.normalised(kMedium);
}

Pcm bossHit() {
    Track track;
    play(track, kArmour, {"E4"}, {.hold = 0.1});
    track.add(0, render(kKnock, 0.03), 2.5f);
    return track.normalised(kMedium);
}

Pcm bossKill() {
    Track track;
    play(track, kThud, {"A2"}, {.hold = 0.2});
    track.add(0, render(kBlast, 0.35), 2.8f);
    // A rising chord of A minor. bossLost() comes down through the notes of the same chord, so
    // winning and losing answer each other.
    play(track, kChime, {"A4", "E5", "A5", "C6", "E6"},
         {.at = 0.03, .gap = 0.05, .hold = 0.3, .gain = 0.55f});
    return track.normalised(kLoud);
}

Pcm bossLost() {
    Track track;
    play(track, kThud, {"F2"}, {.hold = 0.25});
    track.add(0, render(kRubble, 0.4), 4.5f);
    play(track, kGroan, {"E4", "C4", "A3"}, {.gap = 0.14, .hold = 0.18, .gain = 0.7f});
    return track.normalised(kLoud);
}

Pcm megaBossHit() {
    Track track;
    // A gap of 12 ms is too short to be heard as two notes, so the pair lands as one thick stroke.
    play(track, kArmour, {"A3", "E4"}, {.gap = 0.012, .hold = 0.11});
    play(track, kThud, {"A2"}, {.hold = 0.08, .gain = 0.6f});
    track.add(0, render(kShards, 0.08), 1.5f);
    return track.normalised(kMedium);
}

Pcm megaBossKill() {
    Track track;
    play(track, kThud, {"A2", "E2", "C2"}, {.gap = 0.13, .hold = 0.25});
    // The echo's delay equals the gap between the thuds, so the repeats of the blast fall on the
    // second and third of them, at 0.13 and 0.26 s. Change the two together.
    track.add(0, render(kBlast, 0.5), 2.8f, {.repeats = 2, .delay = 0.13, .feedback = 0.7f});
    play(track, kChime, {"A4", "C5", "E5", "G5", "A5", "C6"},
         {.at = 0.1, .gap = 0.06, .hold = 0.25, .gain = 0.5f});
    // The last note of the run above starts at 0.1 + 5 * 0.06 = 0.4 s, and this chord of C major
    // follows at 0.5 s. Its small gap rolls the four notes, the last of them starting at 0.536 s.
    play(track, kChime, {"C5", "G5", "E6", "G6"},
         {.at = 0.5, .gap = 0.012, .hold = 0.45, .gain = 0.45f, .echo = kShimmer});
    return track.normalised(kLoud);
}

Pcm megaBossLost() {
    Track track;
    play(track, kThud, {"E2", "C2"}, {.gap = 0.17, .hold = 0.25});
    // As in megaBossKill(), the delay matches the gap, here 0.17 s, so the repeats of the rubble
    // fall in step with the thuds and groans.
    track.add(0, render(kRubble, 0.6), 5, {.repeats = 2, .delay = 0.17, .feedback = 0.7f});
    play(track, kGroan, {"F4", "E4", "C4"}, {.gap = 0.17, .hold = 0.18, .gain = 0.7f});
    // With no gap, both notes start at once. 0.51 s is three gaps of 0.17 s, so they come in as
    // the fourth step of the groans above.
    play(track, kGroan, {"A3", "E3"}, {.at = 0.51, .hold = 0.6, .gain = 0.6f});
    return track.normalised(kLoud);
}

// More stars sound higher and louder. The second and third clips begin on C6, the note that ends
// the first, so the three lead on from one another.
Pcm star(std::initializer_list<std::string_view> notes, float peak) {
    Track track;
    // The delay of kShimmer is two of these gaps, 0.11 s against 0.055 s, so the first repeat of a
    // note falls in time with the run, on the next note but one if there is one.
    play(track, kChime, notes, {.gap = 0.055, .hold = 0.3, .echo = kShimmer});
    return track.normalised(peak);
}

Pcm count() {
    constexpr double kTick = 1.0 / 15;  // seconds
    // The loop is exactly two ticks long, so the step from E6 back to C6 takes the same 1/15 s as
    // the step from C6 to E6, and the ticking stays even over the seam.
    Track track = Track::loop(2 * kTick);
    play(track, kBubble, {"C6", "E6"}, {.gap = kTick, .hold = 0.02});
    return track.normalised(kQuiet);
}

}  // namespace

// Each clip pairs a name with the function that makes its samples. `constinit` requires these to
// be set up at compile time, so defining them renders no sound and they do not depend on the order
// in which files are initialised.
constinit const Clip kClick{"click", click};
constinit const Clip kLocked{"locked", locked};
constinit const Clip kHitTwoLeft{"hitTwoLeft", [] { return cubeHit("E5"); }};
constinit const Clip kHitOneLeft{"hitOneLeft", [] { return cubeHit("A5"); }};
constinit const Clip kCubeKill{"cubeKill", cubeKill};
constinit const Clip kCubeLost{"cubeLost", cubeLost};
constinit const Clip kBossHit{"bossHit", bossHit};
constinit const Clip kBossKill{"bossKill", bossKill};
constinit const Clip kBossLost{"bossLost", bossLost};
constinit const Clip kMegaBossHit{"megaBossHit", megaBossHit};
constinit const Clip kMegaBossKill{"megaBossKill", megaBossKill};
constinit const Clip kMegaBossLost{"megaBossLost", megaBossLost};
constinit const Clip kStar1{"star1", [] { return star({"G5", "C6"}, kQuiet); }};
constinit const Clip kStar2{"star2", [] { return star({"C6", "E6"}, kMedium); }};
constinit const Clip kStar3{"star3", [] { return star({"C6", "E6", "G6", "C7"}, kLoud); }};
constinit const Clip kCount{"count", count};

std::span<const Clip* const> all() {
    // Static, because the span returned only points at the array. Clips do not register
    // themselves, so a new one has to be added to this list by hand, as the two pieces of music
    // are.
    static constexpr std::array kAll{
        &kClick,   &kLocked,   &kHitTwoLeft, &kHitOneLeft,  &kCubeKill,     &kCubeLost,
        &kBossHit, &kBossKill, &kBossLost,   &kMegaBossHit, &kMegaBossKill, &kMegaBossLost,
        &kStar1,   &kStar2,    &kStar3,      &kCount,       &kMenuMusic,    &kGameMusic};
    return kAll;
}

}  // namespace kalvire::sounds
