/*
 * Turns level classes into named templates. A table fixed at compile time pairs a function that
 * adds each class with the fall drag of that level, and a level's number is its place in the
 * table, counted from 1. `builtInLevels` walks the table and goes through `levelWithDrag` for each
 * entry, so a level with its own drag and one with another are made in the same way. The table is
 * read again when a template is applied, to add the script and set its fields. The endless mode
 * stands outside the table.
 */
#include "scenes/level_templates.h"

#include "endless/endless_mode.h"
#include "levels/built_in_levels.h"
#include "scenes/field.h"

namespace kalvire {

namespace {

struct LevelValues {
    void (*addScript)(Object& object, int number, int fallDrag);
    int fallDrag;
};

/// For a built-in level or one from the editor: they have no base in common, but the same fields.
template <class Level>
constexpr LevelValues level(int fallDrag) {
    // Captures nothing, as only such a lambda converts to the plain function pointer in
    // `LevelValues`. The drag therefore comes in as a parameter, which is also what lets
    // `levelWithDrag` replace the table's value.
    const auto addScript = [](Object& object, int number, int drag) {
        auto& script = object.add<Level>();
        script.levelNumber = number;
        script.fallDrag = drag;
        // Levels 11 to 18 would otherwise start from 0, in full view.
        script.heightDrop = LevelScript::kStartHeight;
    };
    return {addScript, fallDrag};
}

/// Each level's fall drag is the smallest, from 6 up, at which the simulated player of
/// `kalvire-playtest levels` earns three stars. More drag is a slower fall.
/// `kalvire-playtest tune` works them out.
// clang-format off
constexpr std::array kLevels{
    level<Level1>(6),    level<Level2>(6),    level<Level3>(6),    level<Level4>(6),
    level<Level5>(6),    level<Level6>(6),    level<Level7>(6),    level<Level8>(6),
    level<Level9>(6),    level<Level10>(6),   level<Level11>(6),   level<Level12>(6),
    level<Level13>(6),   level<Level14>(6),   level<Level15>(7),   level<Level16>(10),
    level<Level17>(6),   level<Level18>(6),   level<Level19>(6),   level<Level20>(6),
    level<Level21>(6),   level<Level22>(6),   level<Level23>(7),   level<Level24>(8),
    level<Level25>(6),   level<Level26>(6),   level<Level27>(6),   level<Level28>(7),
    level<Level29>(6),   level<Level30>(6),   level<Level31>(6),   level<Level32>(6),
    level<Level33>(9),   level<Level34>(6),   level<Level35>(7),   level<Level36>(6),
    level<Level37>(9),   level<Level38>(7),   level<Level39>(6),   level<Level40>(6),
    level<Level41>(6),   level<Level42>(7),   level<Level43>(6),   level<Level44>(6),
    level<Level45>(6),   level<Level46>(6),   level<Level47>(13),  level<Level48>(6),
    level<Level49>(6),   level<Level50>(13),  level<Level51>(6),   level<Level52>(6),
    level<Level53>(6),   level<Level54>(6),   level<Level55>(6),   level<Level56>(8),
    level<Level57>(6),   level<Level58>(7),   level<Level59>(8),   level<Level60>(10),
    level<Level61>(8),   level<Level62>(6),   level<Level63>(6),   level<Level64>(8),
    level<Level65>(7),   level<Level66>(6),   level<Level67>(6),   level<Level68>(6),
    level<Level69>(6),   level<Level70>(6),   level<Level71>(6),   level<Level72>(10),
    level<Level73>(9),   level<Level74>(7),   level<Level75>(7),   level<Level76>(7),
    level<Level77>(6),   level<Level78>(6),   level<Level79>(8),   level<Level80>(6),
    level<Level81>(6),   level<Level82>(8),   level<Level83>(7),   level<Level84>(7),
    level<Level85>(6),   level<Level86>(6),   level<Level87>(8),   level<Level88>(9),
    level<Level89>(10),  level<Level90>(7),   level<Level91>(6),   level<Level92>(8),
    level<Level93>(8),   level<Level94>(6),   level<Level95>(7),   level<Level96>(9),
    level<Level97>(7),   level<Level98>(8),   level<Level99>(7),   level<Level100>(12),
};
// clang-format on

}  // namespace

std::vector<Template> builtInLevels() {
    std::vector<Template> templates;
    for (const LevelValues& values : kLevels) {
        // Taken before the template is added: the first entry finds an empty list and becomes 1,
        // the next becomes 2. An entry moved within the table would change its level's number and
        // name.
        const int number = static_cast<int>(templates.size()) + 1;
        templates.push_back(levelWithDrag(number, values.fallDrag));
    }
    return templates;
}

// `number` has to lie between 1 and the size of the table. It is used as an index only when the
// template is applied, not here. `levelWithDrag(47, 8)` takes the class from entry 46 and gives it
// a drag of 8 in place of the 13 listed there.
Template levelWithDrag(int number, int fallDrag) {
    return {"Level" + std::to_string(number), [number, fallDrag](Object& object) {
                kLevels[number - 1].addScript(object, number, fallDrag);
            }};
}

// Has no number or drag to set, and starts from another height than the levels do.
Template endlessTemplate() {
    return {"Endless", [](Object& object) { object.add<EndlessMode>().heightDrop = kLowestSpawn; }};
}

}  // namespace kalvire
