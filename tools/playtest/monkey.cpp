#include "commands.h"
namespace kalvire::playtest {
int runMonkey(int, std::uint32_t) {
    return 1;
}
}  // namespace kalvire::playtest
