/*
 * Wraps five composed level classes as templates, each a name paired with a function that adds
 * that class as a component to the object being built, so no level exists until its template is
 * applied.
 */
#include "scenes/legacy/older_levels.h"

#include "composed/LevelOlder1.h"
#include "composed/LevelOlder2.h"
#include "composed/LevelOlder3.h"
#include "composed/LevelOlder4.h"
#include "composed/LevelOlder5.h"

namespace kalvire {

namespace {

template <class Level>
Template level(std::string_view name) {
    return {name, [](Object& object) { object.add<Level>(); }};
}

}  // namespace

std::vector<Template> olderLevels() {
    return {
        level<composed::LevelOlder1>("LevelOlder1"), level<composed::LevelOlder2>("LevelOlder2"),
        level<composed::LevelOlder3>("LevelOlder3"), level<composed::LevelOlder4>("LevelOlder4"),
        level<composed::LevelOlder5>("LevelOlder5"),
    };
}

}  // namespace kalvire
