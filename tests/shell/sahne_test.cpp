// Scene switching by Sahne and by build index over the build's scene list, with placeholder scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "shell/sahne_degistirici.h"
#include "shell/scene_list.h"

namespace {

// A world with the build's scene list, installed as the active world.
class SceneListTest : public ::testing::Test {
protected:
    // Installs the world for the test body, because HangiSahneye takes no world argument and the
    // tests then look for its effect in this one.
    SceneListTest() : resources(MARVESSA_RESOURCE_ROOT), world(resources, audio) { engine::SetActiveWorld(&world); }
    // The active world is cleared in the destructor body, which runs before the members are
    // destroyed, so the global pointer never outlives the world it points to.
    ~SceneListTest() override { engine::SetActiveWorld(nullptr); }

    // Loads a scene by name at once and checks that it is running.
    void StartAt(const std::string& name) {
        // A failed ASSERT returns from this helper only. The calling test goes on with the failure
        // recorded, so its later checks may fail as a consequence.
        ASSERT_TRUE(world.LoadSceneNow(world.SceneIndexOf(name)));
        ASSERT_EQ(world.ActiveSceneName(), name);
    }
    // Advances the world by one tick of a sixtieth of a second. The tests call it between
    // HangiSahneye and their look at the active scene, which gives a requested load a step to take
    // effect.
    void Frame() { world.Step(1.0 / 60.0); }

    // Members are constructed in declaration order and destroyed in reverse. The world must stay
    // last, since its constructor receives both resources and audio.
    engine::Resources resources;
    engine::SilentAudioDevice audio;
    engine::World world;
};

}  // namespace

TEST(SahneAdi, NamesOfEverySahneAndTheErrorText) {
    // AnaMenu is the one value whose text, "Ana", differs from its enumerator. The casts of 8 and
    // -1 lie outside the enumeration and must give the fallback text.
    const std::vector<std::pair<Sahne, std::string>> cases{
        {Sahne::AnaMenu, "Ana"},       {Sahne::Sergi, "Sergi"},     {Sahne::Ayarlar, "Ayarlar"},
        {Sahne::MenuKolay, "MenuKolay"}, {Sahne::MenuNormal, "MenuNormal"}, {Sahne::MenuZor, "MenuZor"},
        {Sahne::Intro, "Intro"},       {Sahne::Oyun, "Oyun"},       {static_cast<Sahne>(8), "Error!!"},
        {static_cast<Sahne>(-1), "Error!!"},
    };
    for (const auto& [sahne, name] : cases) EXPECT_EQ(SahneDegistirici::GetSahneAdi(sahne), name);
}

TEST_F(SceneListTest, BuildOrderIsIntroThenLevelsThenNamedScenes) {
    RegisterSceneList(world, {});
    const int levels = EnBuyukBolumSayisi();
    // PORTRE is expected to hold the most pictures. The loop after it checks that no category
    // exceeds the level count, which makes that count the maximum over the categories.
    EXPECT_EQ(levels, KayitOyun::GetSayiToplamKategoriResim(Kategori::PORTRE));
    for (Kategori kategori : KATEGORILER) EXPECT_GE(levels, KayitOyun::GetSayiToplamKategoriResim(kategori));

    // Intro takes index 0, the levels take 1 to levels, and the six named scenes follow. With 40
    // levels, for example, Ana would be 41, MenuZor 46 and the count 47.
    EXPECT_EQ(world.SceneCount(), levels + 7);
    EXPECT_EQ(world.SceneIndexOf("Intro"), 0);
    EXPECT_EQ(world.SceneIndexOf("Oyun1"), 1);
    EXPECT_EQ(world.SceneIndexOf("Oyun12"), 12);
    EXPECT_EQ(world.SceneIndexOf("Oyun" + std::to_string(levels)), levels);
    const std::vector<std::string> named{"Ana", "Sergi", "Ayarlar", "MenuKolay", "MenuNormal", "MenuZor"};
    for (size_t i = 0; i < named.size(); ++i) {
        EXPECT_EQ(world.SceneIndexOf(named[i]), levels + 1 + static_cast<int>(i)) << named[i];
    }
    // A level scene is found only with its number, so the bare word gives -1.
    EXPECT_EQ(world.SceneIndexOf("Oyun"), -1);
}

TEST_F(SceneListTest, PlaceholderScenesHoldOneRootWithACanvas) {
    RegisterSceneList(world, {});
    for (const std::string name : {"Intro", "Oyun7", "Ana", "MenuZor"}) {
        SCOPED_TRACE(name);
        StartAt(name);
        // Each pass loads over the scene of the pass before, so a single root also shows that the
        // earlier scene's root is gone.
        const std::vector<engine::Object*> roots = world.Roots();
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(roots[0]->Name(), name);
        ASSERT_EQ(roots[0]->ChildCount(), 1);
        EXPECT_EQ(roots[0]->Child(0)->Name(), "Canvas");
        EXPECT_EQ(roots[0]->Child(0)->ChildCount(), 0);
    }
}

TEST_F(SceneListTest, GivenBuildersReplaceTheirPlaceholdersOnly) {
    std::vector<std::string> built;
    SceneBuilders builders;
    builders.intro = [&built](engine::World& w) {
        built.push_back("intro");
        w.CreateObject("MyIntro");
    };
    builders.level = [&built](engine::World& w, int level) {
        // The builder receives the level number from the scene's name, counted from 1: loading
        // Oyun23 passes 23.
        built.push_back("level " + std::to_string(level));
        w.CreateObject("Board");
    };
    builders.named["Sergi"] = [&built](engine::World& w) {
        built.push_back("sergi");
        w.CreateObject("Gallery");
    };
    RegisterSceneList(world, builders);

    StartAt("Intro");
    StartAt("Oyun23");
    StartAt("Sergi");
    StartAt("Ayarlar");
    // The exact list shows that registering runs no builder, that a load runs its own builder
    // once, and that Ayarlar, which has none here, adds no entry.
    EXPECT_EQ(built, (std::vector<std::string>{"intro", "level 23", "sergi"}));
    EXPECT_NE(world.FindObject("Ayarlar"), nullptr);
}

TEST_F(SceneListTest, HangiSahneyeLoadsByNameAndByBuildIndex) {
    RegisterSceneList(world, {});
    StartAt("Intro");
    const std::vector<std::pair<Sahne, std::string>> named{
        {Sahne::AnaMenu, "Ana"},         {Sahne::Sergi, "Sergi"},           {Sahne::Ayarlar, "Ayarlar"},
        {Sahne::MenuKolay, "MenuKolay"}, {Sahne::MenuNormal, "MenuNormal"}, {Sahne::MenuZor, "MenuZor"},
        {Sahne::Intro, "Intro"},
    };
    for (const auto& [sahne, name] : named) {
        SahneDegistirici::HangiSahneye(sahne);
        Frame();
        EXPECT_EQ(world.ActiveSceneName(), name);
    }
    // A plain int is a build index, not a Sahne. Index 5 is Oyun5, because Intro holds 0 and level
    // n holds n.
    SahneDegistirici::HangiSahneye(5);
    Frame();
    EXPECT_EQ(world.ActiveSceneIndex(), 5);
    EXPECT_EQ(world.ActiveSceneName(), "Oyun5");
    SahneDegistirici::HangiSahneye(0);
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "Intro");
}

TEST_F(SceneListTest, UnknownScenesLeaveTheCurrentOne) {
    RegisterSceneList(world, {});
    StartAt("Ana");
    engine::Object* root = world.FindObject("Ana");
    ASSERT_NE(root, nullptr);
    // The name alone could not tell a running scene from a reloaded one. The reference is tied to
    // this very root object, so it shows at the end whether that object survived.
    const engine::Ref<engine::Object> rootRef(root);
    {
        // The capture covers this block only, so anything logged by the calls further down does
        // not count.
        engine::LogCapture log;
        SahneDegistirici::HangiSahneye(static_cast<Sahne>(8));
        SahneDegistirici::HangiSahneye(static_cast<Sahne>(-1));
        EXPECT_FALSE(world.SceneLoadPending());
        EXPECT_TRUE(log.Lines().empty()) << "an out-of-range Sahne is not even tried";
    }
    // Sahne::Oyun names no scene of the build, and build indices past the list do not exist.
    SahneDegistirici::HangiSahneye(Sahne::Oyun);
    // The last valid index is the level count plus 6, so this is the first one past the end.
    SahneDegistirici::HangiSahneye(EnBuyukBolumSayisi() + 7);
    SahneDegistirici::HangiSahneye(-1);
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "Ana");
    EXPECT_TRUE(rootRef) << "the running scene was not rebuilt";
}
