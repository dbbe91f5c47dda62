// kalvire-playtest: plays the real scenes on the headless platform, for the developers.
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "rig/live_game.h"

namespace {

using namespace kalvire::playtest;

// The 20 runs and the rates 4 and 7 repeat kEndlessRuns, kSlow and kFast in balance.cpp, and have
// to be changed along with them.
constexpr const char* kUsage = R"(usage: kalvire-playtest COMMAND
  layout N            print the cubes of level N: x, y and name
  levels              play all levels with the simulated player, and print CSV
  tune                find each level's smallest fall drag for three stars
  endless             print the scores of 20 seeded runs at 4 and at 7 taps a second
  monkey FRAMES SEED  throw random input at all three programs
)";

// Takes the text only as a whole: "12x", an empty word, a leading space or a number too large for
// the type all give nothing, and so does a minus sign for an unsigned type.
template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

// Exit code 2 marks a wrong command line, apart from the 1 of a command that ran and failed.
int refuse(const std::string& message) {
    std::fputs(message.c_str(), stderr);
    return 2;
}

int runCommand(const std::vector<std::string_view>& words) {
    const auto is = [&](std::string_view command, std::size_t arguments) {
        // The count is compared first, so words[0] is not touched when there are no words. Surplus
        // arguments do not match either and end at the usage text.
        return words.size() == arguments + 1 && words[0] == command;
    };
    if (is("layout", 1)) {
        // What is not a number becomes 0, which is out of range and gets the same refusal.
        const int number = parse<int>(words[1]).value_or(0);
        const int levels = kalvire::levelCount();
        if (number >= 1 && number <= levels) return printLayout(number);
        return refuse("kalvire-playtest: the level must be a number from 1 to " +
                      std::to_string(levels) + "\n");
    }
    if (is("levels", 0)) return playLevels();
    if (is("tune", 0)) return tuneLevels();
    if (is("endless", 0)) return playEndless();
    if (is("monkey", 2)) {
        const int frames = parse<int>(words[1]).value_or(0);
        // Kept optional, unlike FRAMES, because 0 is a valid seed and cannot stand for an error.
        const auto seed = parse<std::uint32_t>(words[2]);
        if (frames > 0 && seed) return runMonkey(frames, *seed);
        return refuse("kalvire-playtest: FRAMES and SEED must be whole numbers, FRAMES above 0\n");
    }
    return refuse(kUsage);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program's name. The views point into argv, which lasts as long as main.
        return runCommand({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kalvire-playtest: %s\n", error.what());
        return 1;
    }
}
