// The exhibition scene ("Sergi"): the gallery wall with its five room tabs and frames, the
// full-size viewer over it, the effect and music players and the curtain.
#pragma once

namespace engine {
class Resources;
class World;
}  // namespace engine

// Builds the exhibition scene (the scene builder of "Sergi").
void BuildExhibitionScene(engine::World& world);
// Registers the exhibition's templates: the wall frame and the full-size viewer.
void RegisterExhibitionTemplates(engine::Resources& resources);
