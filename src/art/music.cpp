// The two pieces of music: a score for each, and the band that plays it.
#include <array>
#include <cstdlib>
#include <iterator>

#include "art/sounds.h"
#include "art/synth.h"

namespace kalvire::sounds {
namespace {

using namespace synth;

constexpr float kPeak = 0.22f;  // of full scale, which leaves the rest to the effects

constexpr std::size_t kSteps = 8;  // quavers in a bar
constexpr Pitch kRest = -1;
constexpr Pitch kHold = -2;

/// Reads `Count` note names, where "-" holds the last note and "." is a rest. The scores are
/// constants, so a bar with a note too many or too few fails to compile.
template <std::size_t Count>
constexpr std::array<Pitch, Count> readNotes(std::string_view text) {
    std::array<Pitch, Count> notes{};
    for (Pitch& note : notes) {
        text = text.substr(text.find_first_not_of(' '));
        const std::string_view word = text.substr(0, text.find(' '));
        note = word == "-" ? kHold : word == "." ? kRest : pitchOf(word);
        text.remove_prefix(word.size());
    }
    if (!text.empty()) std::abort();
    return notes;
}

struct Bar {
    constexpr Bar(std::string_view bassNote, std::string_view chordNotes,
                  std::string_view tuneNotes)
        : bass(pitchOf(bassNote)),
          chord(readNotes<3>(chordNotes)),
          tune(readNotes<kSteps>(tuneNotes)) {}

    Pitch bass;
    std::array<Pitch, 3> chord;
    std::array<Pitch, kSteps> tune;
};

/// A bar's place in time.
struct Timing {
    double start;   ///< Seconds from the top of the piece.
    double quaver;  ///< Seconds.

    double at(std::size_t step) const { return start + static_cast<double>(step) * quaver; }
};

void playTune(Track& track, const Bar& bar, const Timing& time, const Voice& voice, float gain,
              const Echo& echo) {
    for (std::size_t step = 0; step < kSteps; ++step) {
        if (bar.tune[step] == kRest || bar.tune[step] == kHold) continue;
        std::size_t end = step + 1;
        while (end < kSteps && bar.tune[end] == kHold) ++end;
        track.add(time.at(step), render(voice, bar.tune[step], time.at(end) - time.at(step)), gain,
                  echo);
    }
}

/// Plays a sound in a rhythm that fills the bar, with "X" for an accent and "x" for a light stroke.
void playRhythm(Track& track, const Timing& time, std::string_view rhythm, const Samples& sound,
                float gain) {
    const double gap = kSteps * time.quaver / static_cast<double>(rhythm.size());
    double at = time.start;
    for (const char stroke : rhythm) {
        if (stroke != '.') track.add(at, sound, stroke == 'X' ? gain : gain / 2);
        at += gap;
    }
}

/// The top note is doubled a little sharp: the slow beating between the two sounds warm.
Samples renderChord(const Voice& voice, const Bar& bar, double seconds) {
    constexpr Pitch kDetune = 0.08f;
    Track chord;
    for (const Pitch pitch : bar.chord) chord.add(0, render(voice, pitch, seconds));
    chord.add(0, render(voice, bar.chord.back() + kDetune, seconds), 0.4f);
    return chord.samples();
}

namespace menu {

constexpr double kQuaver = 30.0 / 84;  // seconds, at 84 beats a minute

// C major. The last bar leans on the first, so the piece never seems to end.
// clang-format off
constexpr Bar kScore[] = {
    // bass  chord      tune
    {"C3", "G3 C4 E4", "E5 -  -  G5 D5 -  C5 -"},
    {"E2", "G3 B3 E4", "B4 -  -  D5 G4 -  -  -"},
    {"F2", "A3 C4 F4", "A4 -  C5 -  F5 -  E5 C5"},
    {"G2", "G3 B3 D4", "D5 -  -  -  -  .  C5 D5"},

    {"A2", "A3 C4 E4", "E5 -  -  G5 A5 -  G5 E5"},
    {"F2", "A3 C4 F4", "F5 -  -  E5 C5 -  A4 -"},
    {"D3", "A3 D4 F4", "D5 -  F5 -  E5 -  D5 C5"},
    {"G2", "G3 B3 D4", "D5 -  -  -  B4 -  C5 D5"},
};
// clang-format on

constexpr Voice kBell{.envelope = {.attack = 0.004, .halfLife = 0.42, .release = 0.3},
                      .overtones = {0.35f, 0.08f, 0.16f, 0, 0, 0.03f},
                      .overtoneHalfLife = 0.2};
constexpr Voice kHarp{.envelope = {.attack = 0.005, .halfLife = 0.2, .release = 0.25},
                      .overtones = {0.5f, 0.25f, 0.1f, 0.05f},
                      .overtoneHalfLife = 0.15};
constexpr Voice kPad{.envelope = {.attack = 0.5, .halfLife = 4, .release = 0.5},
                     .overtones = {0.5f, 0.25f, 0.1f, 0.05f},
                     .overtoneHalfLife = 4};
constexpr Voice kBass{.envelope = {.attack = 0.015, .halfLife = 0.9, .release = 0.12},
                      .overtones = {0.6f, 0.35f, 0.2f, 0.1f},
                      .overtoneHalfLife = 0.9};

constexpr Echo kRoom{.repeats = 2, .delay = 1.5 * kQuaver, .feedback = 0.22f};

void playBar(Track& track, std::size_t index) {
    const Bar& bar = kScore[index];
    const Timing time{static_cast<double>(index * kSteps) * kQuaver, kQuaver};

    playTune(track, bar, time, kBell, 1, kRoom);
    track.add(time.start, renderChord(kPad, bar, kSteps * kQuaver), 0.16f);
    playRhythm(track, time, "X...x...", render(kBass, bar.bass, 3.7 * kQuaver), 0.45f);

    // The harp leaves the first beat to the bass, then wanders up and down the chord.
    constexpr std::array<std::size_t, kSteps - 1> kChordNotes{0, 1, 2, 1, 2, 1, 0};
    for (std::size_t step = 1; step < kSteps; ++step) {
        track.add(time.at(step), render(kHarp, bar.chord[kChordNotes[step - 1]], kQuaver), 0.28f);
    }
}

}  // namespace menu

namespace game {

constexpr double kQuaver = 30.0 / 156;  // seconds, at 156 beats a minute

// A minor: a syncopated verse, then a chorus that reaches higher.
// clang-format off
constexpr Bar kScore[] = {
    // bass  chord      tune
    {"A2", "A3 C4 E4", "E5 -  -  A4 -  C5 E5 -"},
    {"F2", "A3 C4 F4", "F5 -  -  E5 -  C5 A4 -"},
    {"C3", "G3 C4 E4", "G4 -  -  C5 -  D5 E5 -"},
    {"G2", "G3 B3 D4", "D5 -  -  -  B4 -  G4 ."},

    {"A2", "A3 C4 E4", "E5 -  -  A4 -  C5 E5 -"},
    {"F2", "A3 C4 F4", "F5 -  -  E5 -  F5 A5 -"},
    {"G2", "B3 D4 G4", "G5 -  -  D5 -  E5 D5 B4"},
    {"A2", "A3 C4 E4", "A4 -  -  -  .  .  A4 B4"},

    {"F2", "C4 F4 A4", "C5 -  F5 -  A5 -  -  F5"},
    {"G2", "B3 D4 G4", "G5 -  D5 -  B4 -  -  D5"},
    {"E2", "B3 E4 G4", "E5 -  G5 -  B5 -  -  G5"},
    {"A2", "C4 E4 A4", "A5 -  E5 -  C5 -  D5 E5"},

    {"D3", "D4 F4 A4", "F5 -  -  E5 -  D5 F5 -"},
    {"F2", "C4 F4 A4", "A5 -  -  G5 -  F5 A5 -"},
    {"G2", "B3 D4 G4", "G5 -  -  -  -  .  D5 -"},
    {"E2", "B3 E4 G4", "E5 -  D5 -  B4 -  C5 D5"},
};
// clang-format on
constexpr std::size_t kVerseBars = 8;

// The lead is reedy and sustained, so that the struck sounds of the taps stand out against it.
constexpr Voice kLead{.envelope = {.attack = 0.008, .halfLife = 0.45, .release = 0.05},
                      .overtones = {0.25f, 0.4f, 0.12f, 0.18f, 0.05f, 0.08f},
                      .overtoneHalfLife = 0.35,
                      .bend = -0.5f,
                      .bendHalfLife = 0.012};
constexpr Voice kStab{.envelope = {.attack = 0.004, .halfLife = 0.09, .release = 0.08},
                      .overtones = {0.7f, 0.5f, 0.35f, 0.25f, 0.15f, 0.1f, 0.05f},
                      .overtoneHalfLife = 0.1};
constexpr Voice kPad{.envelope = {.attack = 0.15, .halfLife = 3, .release = 0.15},
                     .overtones = {0.6f, 0.4f, 0.25f, 0.15f, 0.1f},
                     .overtoneHalfLife = 3};
constexpr Voice kBass{.envelope = {.attack = 0.004, .halfLife = 0.18},
                      .overtones = {0.7f, 0.55f, 0.4f, 0.3f, 0.2f, 0.15f, 0.1f},
                      .overtoneHalfLife = 0.1};
constexpr Voice kKick{.envelope = {.halfLife = 0.04},
                      .overtones = {0.3f},
                      .overtoneHalfLife = 0.02,
                      .bend = 30,
                      .bendHalfLife = 0.008};
constexpr Noise kSnare{
    .envelope = {.halfLife = 0.03}, .from = 2600, .to = 1600, .sweepHalfLife = 0.03};
constexpr Noise kHiHat{.envelope = {.attack = 0.001, .halfLife = 0.012}, .from = 7000};

constexpr Echo kRoom{.repeats = 2, .delay = 1.5 * kQuaver, .feedback = 0.22f};

void playBar(Track& track, std::size_t index) {
    const Bar& bar = kScore[index];
    const Timing time{static_cast<double>(index * kSteps) * kQuaver, kQuaver};
    const bool chorus = index >= kVerseBars;
    const bool fill = (index + 1) % kVerseBars == 0;  // The snare announces each new section.

    playTune(track, bar, time, kLead, 0.8f, kRoom);
    const std::string_view stabs = chorus ? ".X.X.X.X" : "x..X..X.";
    playRhythm(track, time, stabs, renderChord(kStab, bar, kQuaver), 0.22f);
    if (chorus) track.add(time.start, renderChord(kPad, bar, kSteps * kQuaver), 0.11f);

    playRhythm(track, time, "xXx.xXx.", render(kBass, bar.bass, 0.8 * kQuaver), 0.6f);
    playRhythm(track, time, "...X...X", render(kBass, bar.bass + kOctave, 0.7 * kQuaver), 0.4f);

    const std::string_view snare = fill ? "....X.....x.XxXX" : "....X.......X...";
    const std::string_view hiHat = chorus ? "x.Xxx.Xxx.Xxx.Xx" : "..X...X...X...Xx";
    playRhythm(track, time, "X.X.X.X.", render(kKick, pitchOf("A1"), 0.13), 0.65f);
    playRhythm(track, time, snare, render(kSnare, 0.12), 1.4f);
    playRhythm(track, time, hiHat, render(kHiHat, 0.04), 0.22f);
}

}  // namespace game

std::vector<std::int16_t> perform(std::size_t bars, double quaver,
                                  void (*playBar)(Track&, std::size_t)) {
    Track track = Track::loop(static_cast<double>(bars * kSteps) * quaver);
    for (std::size_t index = 0; index < bars; ++index) playBar(track, index);
    return track.normalised(kPeak);
}

}  // namespace

constinit const Clip kMenuMusic{
    "menuMusic", [] { return perform(std::size(menu::kScore), menu::kQuaver, menu::playBar); }};
constinit const Clip kGameMusic{
    "gameMusic", [] { return perform(std::size(game::kScore), game::kQuaver, game::playBar); }};

}  // namespace kalvire::sounds
