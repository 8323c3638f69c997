// The build's scene list and the stand-ins for scenes and dialog templates that are not built yet.
#include "shell/scene_list.h"

#include <algorithm>

#include "core/enums.h"
#include "core/kayit.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"
#include "shell/sahne_degistirici.h"
#include "shell/yazi.h"

namespace {

// A scene of one root object named like the scene, with an empty "Canvas" child.
void BuildPlaceholderScene(engine::World& world, const std::string& name) {
    engine::Object* root = world.CreateObject(name);
    root->CreateChild("Canvas");
}

// Both branches return a callable that owns what it needs: the given builder is copied, and the
// placeholder keeps its own copy of name, because it runs when the scene is built, after the
// caller's string may be gone.
engine::World::SceneBuilder PlaceholderOr(const std::function<void(engine::World&)>& builder,
                                          const std::string& name) {
    if (builder) return builder;
    return [name](engine::World& world) { BuildPlaceholderScene(world, name); };
}

}  // namespace

// Play scenes are counted per level number, not per category, so the categories share them: with
// counts of 10, 20 and 15 the result is 20. It is 0 when no category has a level.
int EnBuyukBolumSayisi() {
    int largest = 0;
    for (Kategori kategori : KATEGORILER) largest = std::max(largest, KayitOyun::GetSayiToplamKategoriResim(kategori));
    return largest;
}

// Index 0 is the intro and levels take 1 to L, so with 20 levels "Ana" lands on 21 and "MenuZor"
// on 26.
int FirstNamedSceneIndex() { return EnBuyukBolumSayisi() + 1; }

std::string LevelSceneName(int level) { return SahneDegistirici::Oyun + std::to_string(level); }

void RegisterSceneList(engine::World& world, const SceneBuilders& builders) {
    // Every scene is built in the direction of the language it is shown in.
    struct Yonlu {
        // Held by value, as the wrapper outlives the registering call; the direction is set before
        // the builder creates anything.
        engine::World::SceneBuilder builder;
        void operator()(engine::World& w) const {
            DoThis::YonuAyarla(w);
            if (builder) builder(w);
        }
    };
    const auto registerScene = [&world](int index, const std::string& name, engine::World::SceneBuilder builder) {
        world.RegisterScene(index, name, Yonlu{std::move(builder)});
    };
    registerScene(0, SahneDegistirici::Intro, PlaceholderOr(builders.intro, SahneDegistirici::Intro));

    const int levels = EnBuyukBolumSayisi();
    for (int level = 1; level <= levels; ++level) {
        const std::string name = LevelSceneName(level);
        engine::World::SceneBuilder builder = nullptr;
        if (builders.level) {
            // The level number is bound here, since a scene builder receives only the world.
            builder = [levelBuilder = builders.level, level](engine::World& w) { levelBuilder(w, level); };
        } else {
            builder = [name](engine::World& w) { BuildPlaceholderScene(w, name); };
        }
        registerScene(level, name, std::move(builder));
    }

    int index = FirstNamedSceneIndex();
    for (const char* name : NAMED_SCENES) {
        // Keys must match a scene name exactly; an entry under another key is never looked up, and
        // its screen stays a placeholder.
        const auto found = builders.named.find(name);
        const std::function<void(engine::World&)> builder = found != builders.named.end() ? found->second : nullptr;
        registerScene(index, name, PlaceholderOr(builder, name));
        ++index;
    }
}

void RegisterPlaceholderTemplates(engine::Resources& resources) {
    for (PrefabsUyariKutulari kutu : UYARI_KUTULARI) {
        const std::string path = LinklerResources::GetLinkUyariKutusu(kutu);
        // A template already at this path is kept, so real dialogs have to be registered before
        // this runs.
        if (resources.HasTemplate(path)) continue;
        resources.RegisterTemplate(path, [name = Identifier(kutu)](engine::World& world) {
            return world.CreateObject(name);
        });
    }
}
