// Entry points of level selection for the application: the three level-select scenes and the
// category chooser's dialog template.
#pragma once

#include "core/enums.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

struct SceneBuilders;

// Builds a level-select scene ("MenuKolay", "MenuNormal" or "MenuZor" for zorluk). The screen
// shows the stored difficulty and category; zorluk only picks the wall shown when the museum wall
// picture is missing.
void BuildLevelSelectScene(engine::World& world, Zorluk zorluk);
// Registers the template "Prefabs/UyariKutulari/CanvasKategoriSecimi" (call it before the
// placeholders are registered, or the placeholder is replaced with a logged line).
void RegisterLevelTemplates(engine::Resources& resources);
// Puts the three level-select scene builders into the named scenes of the build.
void AddLevelSelectScenes(SceneBuilders& builders);
