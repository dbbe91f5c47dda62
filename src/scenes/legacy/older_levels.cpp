#include "scenes/legacy/older_levels.h"

#include "composed/Level101.h"
#include "composed/Level102.h"
#include "composed/Level103.h"
#include "composed/Level104.h"
#include "composed/Level105.h"

namespace kalvire {

namespace {

template <class Level>
Template level(std::string_view name) {
    return {name, [](Object& object) { object.add<Level>(); }};
}

}  // namespace

std::vector<Template> olderLevels() {
    return {
        level<composed::Level101>("Level101"), level<composed::Level102>("Level102"),
        level<composed::Level103>("Level103"), level<composed::Level104>("Level104"),
        level<composed::Level105>("Level105"),
    };
}

}  // namespace kalvire
