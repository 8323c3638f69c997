// The play scene of every level, built from its row of the level table, and the templates the
// play scene needs (dialogs, picture boxes). Entry points for the application.
#pragma once

#include <string>

#include "game/level_table.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

// Builds the play scene of build index level: background, board backdrop, the board with the
// level's authored cards, the gauge, the controller, the effect player and the curtain.
void BuildLevelScene(engine::World& world, int level);
// The same with a given board in place of the table's row (tests, tools); the level number is the
// build index of the scene being built.
void BuildLevelBoardScene(engine::World& world, const LevelBoard& board);
// Registers the dialog templates of the play scene and the five picture boxes, and reads the level
// table of the resources' root (CheckLevelBoards() then checks that table).
void RegisterGameTemplates(engine::Resources& resources);
