/*
 * Builds the text of a level file from fixed pieces: a file name, a header with the level number
 * spliced into its class name, and a spawn call for a filled lane. The functions that build text
 * keep no state and do not check what they are given, so a caller puts the number through
 * isLevelNumber first. The header stops inside the open body of StartLevel, where the rows are
 * then appended.
 */
#include "editor/level_source.h"

#include <algorithm>
#include <array>

namespace kalvire::source {

namespace {

// Indexed by lane value, so the first entry only holds the place of an empty lane. The other names
// must match the members that the header declares.
constexpr std::array<std::string_view, kLaneValues> kTemplates{
    "", "cubeSpawn1", "cubeSpawn2", "cubeSpawn3", "cubeSpawnBomb", "cubeSpawnHP"};

constexpr std::string_view kBeforeNumber = R"(using namespace kalvire;

public class Level)";

constexpr std::string_view kAfterNumber = R"( : Component {

public int levelNumber;
private: Template cubeSpawn1;
private: Template cubeSpawn2;
private: Template cubeSpawn3;
private: Template cubeSpawnBomb;
private: Template cubeSpawnHP;
private: Template cubeSpawnBoss;
private: Template MEGAcubeSpawnBoss;
private GameFlow GameF;
private: Ref<Object> levelMan;
private LevelManager levelManScript;
private UiManager UiMan;


private int spawnInputXn3 = -3;
private int spawnInputXn2 = -2;
private int spawnInputXn1 = -1;
private int spawnInputX0 = 0;
private int spawnInputX1 = 1;
private int spawnInputX2 = 2;
private int spawnInputX3 = 3;

public int heightDrop = 8;
public int bossHP = 6;
public int megaBossHP = 12;
public int fallDrag = 6;

// Use this for initialization
void onCreate() override {
GameF = world().find<GameFlow>();
GameF.bossHP = bossHP;
GameF.megaBossHP = megaBossHP;
levelManScript = world().find<LevelManager>();
UiMan = world().find<UiManager>();
cubeSpawn1 = GameF.cubeSpawn1;
cubeSpawn2 = GameF.cubeSpawn2;
cubeSpawn3 = GameF.cubeSpawn3;
cubeSpawnBomb = GameF.cubeSpawnBomb;
cubeSpawnHP = GameF.cubeSpawnHP;
cubeSpawnBoss = GameF.cubeSpawnBoss;
MEGAcubeSpawnBoss = GameF.MEGAcubeSpawnBoss;
GameF.setCubeDrag(fallDrag);
StartLevel();
}


void StartLevel()
{)";

/// Not `std::isalnum`, whose answer depends on the locale.
bool fitsInName(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

bool isLevelNumber(std::string_view text) {
    // Empty text needs its own test, because all_of is true for it. "12_b" passes, "1-2" does not.
    return !text.empty() && text.size() <= kLongestNumber &&
           std::all_of(text.begin(), text.end(), fitsInName);
}

std::string fileName(std::string_view number) {
    return "Level" + std::string(number) + ".level";
}

std::string header(std::string_view number) {
    return std::string(kBeforeNumber).append(number).append(kAfterNumber);
}

// The value is used as an index unchecked. cube(-3, 4) gives "GameF.spawnMethod1(-3,
// cubeSpawnBomb, heightDrop);".
std::string cube(int lane, int value) {
    return "GameF.spawnMethod1(" + std::to_string(lane) + ", " + std::string(kTemplates[value]) +
           ", heightDrop);";
}

}  // namespace kalvire::source
