// The save watch: a save that cannot be written is said once per run on screen, in the player's
// language, while its changes wait and are saved by the watch's retries as soon as the way is free;
// going to the background folds the save's log into its file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/kayit.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "shell/kayit_uyarisi.h"
#include "shell/yazi.h"
#include "support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

scenetest::TempResourceRoot KaynakKoku() {
    scenetest::TempResourceRoot root("kayit-uyarisi");
    root.LinkBuildFonts();
    return root;
}

class KayitUyarisiTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    KayitUyarisiTest() : SceneWorld(KaynakKoku()) {}
    void SetUp() override {
        engine::SetActiveWorld(world.get());
        dir_ = fs::temp_directory_path() / ("marvessa-uyari-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        world->RegisterScene(0, "Bos", [](engine::World& w) { w.CreateObject("Bos"); });
    }
    void TearDown() override {
        engine::SetGameStore(nullptr);
        engine::SetActiveWorld(nullptr);
        fileStore_.reset();
        fs::remove_all(dir_);
    }
    // A save file of this test, installed as the game's store.
    engine::Store& Kayit(const fs::path& file) {
        engine::SetLogToStderr(false);
        fileStore_ = engine::Store::Open(file);
        engine::SetLogToStderr(true);
        engine::SetGameStore(fileStore_.get());
        return *fileStore_;
    }
    KayitUyarisi* Uyari() { return world->FindObjectOfType<KayitUyarisi>(); }

    fs::path dir_;
    std::unique_ptr<engine::Store> fileStore_;
};

TEST_F(KayitUyarisiTest, AnUnwritableSaveIsSaidOnceInThePlayersLanguageAndSavedWhenItCan) {
    std::ofstream(dir_ / "blocker") << "x";  // a file where the save's folder should be
    engine::Store& kayit = Kayit(dir_ / "blocker" / "save" / engine::STORE_FILE_NAME);
    KayitOyun::SetHangiDil(Diller::tr);
    KurKayitUyarisi(*world);
    KurKayitUyarisi(*world);
    world->LoadSceneNow(0);
    StepFrames(2);
    EXPECT_EQ(world->FindObjectsOfType<KayitUyarisi>().size(), 1u) << "one watch however often it is added";
    KayitUyarisi* uyari = Uyari();
    ASSERT_NE(uyari, nullptr);
    EXPECT_TRUE(uyari->Gosterildi());
    EXPECT_TRUE(uyari->Acik());
    EXPECT_EQ(uyari->txtBaslik->text, "İlerleme kaydedilemiyor");
    EXPECT_EQ(uyari->txtMetin->text, KayitUyarisi::Metin(engine::Store::Problem::ReadOnly, Diller::tr));
    EXPECT_NE(uyari->txtMetin->text.find("yalnızca okunabiliyor"), std::string::npos) << uyari->txtMetin->text;

    // It survives a scene load, slides away after a while and does not come back in this run.
    world->LoadSceneNow(0);
    StepFor(KayitUyarisi::GORUNME_SURESI * 0.5);
    ASSERT_EQ(Uyari(), uyari);
    EXPECT_TRUE(uyari->Acik());
    StepFor(KayitUyarisi::GORUNME_SURESI * 0.5 + 0.1);
    EXPECT_FALSE(uyari->Acik());
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN, 3);
    StepFor(0.5);
    EXPECT_FALSE(uyari->Acik());
    EXPECT_TRUE(kayit.HasPending());

    // The way is free again: within a retry everything that waited is in the file.
    fs::remove(dir_ / "blocker");
    StepFor(KayitUyarisi::TEKRAR_SURESI + 0.1);
    EXPECT_FALSE(kayit.HasPending());
    EXPECT_EQ(kayit.CurrentProblem(), engine::Store::Problem::None);
    std::unique_ptr<engine::Store> okunan = engine::Store::Open(dir_ / "blocker" / "save" / engine::STORE_FILE_NAME);
    EXPECT_EQ(okunan->GetString(KayitOyun::HANGI_DIL), "tr");
    EXPECT_EQ(okunan->GetInt("KacinciBolum-KOLAYHAYVAN"), 3);
}

TEST_F(KayitUyarisiTest, AWritableSaveShowsNothing) {
    Kayit(dir_ / engine::STORE_FILE_NAME);
    KurKayitUyarisi(*world);
    world->LoadSceneNow(0);
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN, 3);
    StepFor(2.0);
    ASSERT_NE(Uyari(), nullptr);
    EXPECT_FALSE(Uyari()->Gosterildi());
}

TEST_F(KayitUyarisiTest, GoingToTheBackgroundLeavesTheWholeSaveInTheOneFile) {
    engine::Store& kayit = Kayit(dir_ / engine::STORE_FILE_NAME);
    KurKayitUyarisi(*world);
    world->LoadSceneNow(0);
    StepFrames(1);
    kayit.SetInt("RekorSure-KOLAYHAYVAN1", 17);
    world->SetFocus(false);
    StepFrames(1);
    // Copied alone, as a player backing up "the save" would.
    fs::create_directories(dir_ / "kopya");
    fs::copy_file(dir_ / engine::STORE_FILE_NAME, dir_ / "kopya" / engine::STORE_FILE_NAME);
    std::unique_ptr<engine::Store> kopya = engine::Store::Open(dir_ / "kopya" / engine::STORE_FILE_NAME);
    EXPECT_EQ(kopya->GetInt("RekorSure-KOLAYHAYVAN1"), 17);
}

TEST(KayitUyarisiMetinleri, EveryProblemHasItsTextInEveryLanguage) {
    using P = engine::Store::Problem;
    for (Diller dil : {Diller::tr, Diller::en, Diller::jp, Diller::arp, Diller::ua, Diller::ru, Diller::ind}) {
        EXPECT_FALSE(KayitUyarisi::Baslik(dil).empty()) << Identifier(dil);
        std::set<std::string> metinler;
        for (P sorun : {P::ReadOnly, P::DiskFull, P::Busy, P::NewerVersion, P::Failed}) {
            const std::string metin = KayitUyarisi::Metin(sorun, dil);
            EXPECT_GT(metin.size(), 10u) << Identifier(dil) << " " << static_cast<int>(sorun);
            metinler.insert(metin);
        }
        EXPECT_EQ(metinler.size(), 5u) << Identifier(dil) << ": each problem says its own reason";
    }
    EXPECT_EQ(KayitUyarisi::Metin(P::DiskFull, Diller::en),
              "The disk is full. New progress is kept while the game runs and saved as soon as possible.");
}

// A save that could not be read was put aside at the start: the player is told so once, in their
// language, with where the old file is, and the banner about saving still comes after it.
TEST_F(KayitUyarisiTest, ADamagedSavePutAsideIsToldOnceWithWhereItIs) {
    fs::create_directories(dir_ / "save");
    std::ofstream(dir_ / "save" / engine::STORE_FILE_NAME) << std::string(3000, 'x');
    engine::Store& kayit = Kayit(dir_ / "save" / engine::STORE_FILE_NAME);
    KayitOyun::SetHangiDil(Diller::ru);
    std::vector<fs::path> yedekler;
    for (const fs::directory_entry& e : fs::directory_iterator(dir_ / "save")) {
        if (e.path().filename().string().find(".damaged-") != std::string::npos) yedekler.push_back(e.path());
    }
    ASSERT_EQ(yedekler.size(), 1u);
    KurKayitUyarisi(*world);
    world->LoadSceneNow(0);
    StepFrames(2);
    KayitUyarisi* uyari = Uyari();
    ASSERT_NE(uyari, nullptr);
    EXPECT_TRUE(uyari->HasarGosterildi());
    EXPECT_TRUE(uyari->Acik());
    EXPECT_EQ(uyari->txtBaslik->text, "Файл сохранения был повреждён");
    EXPECT_EQ(uyari->txtMetin->text, KayitUyarisi::HasarMetin(yedekler[0].string(), Diller::ru));
    const std::string yer = yedekler[0].parent_path().string() + "/\n" + yedekler[0].filename().string();
    EXPECT_NE(uyari->txtMetin->text.find(yer), std::string::npos) << uyari->txtMetin->text;

    // It stays long enough to be read, goes, and does not come back; the store tells it only once.
    StepFor(KayitUyarisi::GORUNME_SURESI + 1.0);
    EXPECT_TRUE(uyari->Acik());
    StepFor(KayitUyarisi::HASAR_GORUNME_SURESI - KayitUyarisi::GORUNME_SURESI);
    EXPECT_FALSE(uyari->Acik());
    StepFor(2.0);
    EXPECT_FALSE(uyari->Acik());
    EXPECT_TRUE(kayit.TakeDamageNotice().empty());
    EXPECT_FALSE(uyari->Gosterildi()) << "the fresh save is writable: nothing else to say";
}

TEST(KayitUyarisiMetinleri, TheDamagedSaveNoticeIsWrittenInEveryLanguage) {
    const std::string yedek = "/home/oyuncu/.local/share/marvessa-memory/progress.sqlite3.damaged-20270104-021500";
    std::set<std::string> basliklar;
    for (Diller dil : {Diller::tr, Diller::en, Diller::jp, Diller::arp, Diller::ua, Diller::ru, Diller::ind}) {
        const std::string baslik = KayitUyarisi::HasarBaslik(dil);
        const std::string metin = KayitUyarisi::HasarMetin(yedek, dil);
        EXPECT_GT(baslik.size(), 5u) << Identifier(dil);
        basliklar.insert(baslik);
        const std::string yer = "\n/home/oyuncu/.local/share/marvessa-memory/\nprogress.sqlite3.damaged-20270104-021500";
        ASSERT_GT(metin.size(), yer.size() + 10) << Identifier(dil);
        EXPECT_EQ(metin.substr(metin.size() - yer.size()), yer) << Identifier(dil) << ": the folder and the name on lines of their own";
    }
    EXPECT_EQ(basliklar.size(), 7u) << "every language has a title of its own";
    EXPECT_EQ(KayitUyarisi::HasarBaslik(Diller::en), "The save was damaged");
}

}  // namespace
