// The game's whole scene list and its templates (see game_scenes.h).
#include "app/game_scenes.h"

#include "exhibition/sergi_sahnesi.h"
#include "game/play_scene.h"
#include "levels/level_scenes.h"
#include "shell/ana_menu.h"
#include "shell/ayarlar.h"
#include "shell/intro_gecis.h"
#include "shell/erisilebilirlik.h"
#include "shell/scene_list.h"

// Gathers the screens' registration calls into two entry points, one for templates and one for
// scenes. main makes the same six template calls itself, with the level board check after the
// first, so a new screen's call belongs in both places.
void RegisterAllTemplates(engine::Resources& resources) {
    RegisterGameTemplates(resources);
    RegisterMenuTemplates(resources);
    RegisterSettingsTemplates(resources);
    RegisterLevelTemplates(resources);
    RegisterExhibitionTemplates(resources);
    RegisterPlaceholderTemplates(resources);
}

void RegisterGameScenes(engine::World& world) {
    SceneBuilders builders;
    builders.intro = BuildIntroScene;
    builders.level = BuildLevelScene;
    builders.named[SahneDegistirici::Ana] = BuildMainMenuScene;
    builders.named[SahneDegistirici::Ayarlar] = BuildSettingsScene;
    AddLevelSelectScenes(builders);
    builders.named[SahneDegistirici::Sergi] = BuildExhibitionScene;
    // builders is a local table, so entries have to be filled in before this call.
    RegisterSceneList(world, builders);
    ErisilebilirlikKur();
}
