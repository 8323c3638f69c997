// The build's scene list: intro at index 0, level n's play scene at index n, then the named screens.
// Screens not built yet get placeholder scenes so that navigation works end to end.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "shell/sahne_degistirici.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

// Builders of the scenes; any one left empty (or missing from named) becomes a placeholder.
struct SceneBuilders {
    std::function<void(engine::World&)> intro;
    std::function<void(engine::World&, int level)> level;
    std::map<std::string, std::function<void(engine::World&)>> named;  // keyed by scene name ("Ana", ...)
};

// The largest level count of any category: the number of play scenes in the build.
int EnBuyukBolumSayisi();
// Build index of the first named scene ("Ana"); the others follow in the order of NAMED_SCENES.
int FirstNamedSceneIndex();
// The named scenes in build order, after the last level.
inline constexpr const char* NAMED_SCENES[] = {SahneDegistirici::Ana,       SahneDegistirici::Sergi,
                                               SahneDegistirici::Ayarlar,   SahneDegistirici::MenuKolay,
                                               SahneDegistirici::MenuNormal, SahneDegistirici::MenuZor};
// The scene name of a level's play scene: "Oyun" + level number.
std::string LevelSceneName(int level);

// Registers 0 "Intro", 1..L "Oyun1".."OyunL", then the named scenes at L+1..L+6.
void RegisterSceneList(engine::World& world, const SceneBuilders& builders);
// Registers an empty object named after the template for each dialog template not yet registered.
void RegisterPlaceholderTemplates(engine::Resources& resources);
