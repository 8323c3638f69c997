// The game's whole scene list and its templates, as the executable runs them; the tests that play
// the game through its real screens set up the same way.
#pragma once

namespace engine {
class Resources;
class World;
}  // namespace engine

// Registers the templates of every screen: play scene, menus, settings, level select, gallery, placeholders.
void RegisterAllTemplates(engine::Resources& resources);

// Registers the intro, the level scenes and the named scenes (menu, settings, level selects, gallery).
void RegisterGameScenes(engine::World& world);
