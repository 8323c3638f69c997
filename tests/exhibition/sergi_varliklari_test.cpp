// The exhibition scene over the build's generated resources: every picture the gallery and the
// viewer name is there (frames, closed frames, full-size paintings, the wall and the controls).
// Skipped in a build whose pictures have not been generated yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/kayit.h"
#include "core/koleksiyon.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "exhibition/cerceve.h"
#include "exhibition/sergi_kurallari.h"
#include "exhibition/sergi_sahnesi.h"
#include "shell/linkler_resources.h"
#include "shell/yazi.h"

namespace {

namespace fs = std::filesystem;

class SergiVarliklariTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(fs::path(MARVESSA_RESOURCE_ROOT) / "img/_SERGI") ||
            !fs::is_directory(fs::path(MARVESSA_RESOURCE_ROOT) / "img/UI")) {
            GTEST_SKIP() << "the exhibition pictures are not generated in " << MARVESSA_RESOURCE_ROOT;
        }
        engine::SetGameStore(store.get());
    }
    void TearDown() override { engine::SetGameStore(nullptr); }

    std::unique_ptr<engine::Store> store = engine::Store::OpenInMemory();
    engine::Resources resources{MARVESSA_RESOURCE_ROOT};
};

TEST_F(SergiVarliklariTest, EverySlotHasItsFramedAndFullSizePicture) {
    for (Kategori kategori : sergi::ODALAR) {
        for (int s = 1; s <= KoleksiyonVarMi::GetSergiSlotSayisi(kategori); ++s) {
            const std::string cerceve = GetLinkSergiCerceve(kategori, s);
            const std::string gosteri = LinklerResources::GetLinkSergiGosteri(kategori) + std::to_string(s);
            SCOPED_TRACE(gosteri);
            const engine::Picture* duvar = resources.LoadPicture(cerceve);
            const engine::Picture* tablo = resources.LoadPicture(gosteri);
            ASSERT_NE(duvar, nullptr);
            ASSERT_NE(tablo, nullptr);
            // Wall frames share one shape, so every grid cell holds its frame alike.
            EXPECT_NEAR(static_cast<float>(duvar->Width()) / duvar->Height(), Cerceve::GENISLIK / Cerceve::YUKSEKLIK, 0.01f);
            EXPECT_GT(tablo->Width(), 0);
        }
    }
    for (int n = 0; n < Cerceve::KAPALI_SAYISI; ++n) EXPECT_NE(resources.LoadPicture(GetLinkKapaliCerceve(n)), nullptr) << n;
}

TEST_F(SergiVarliklariTest, TheSceneAndTheViewerFindEveryPictureTheyName) {
    KayitOyun::SetHangiDil(Diller::en);
    YAZI::SetYazilar(Diller::en);
    RegisterExhibitionTemplates(resources);
    engine::SilentAudioDevice device;
    engine::World world(resources, device);
    world.RegisterScene(0, "Sergi", BuildExhibitionScene);
    engine::LogCapture log;
    world.LoadSceneNow(0);
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("Missing picture"), std::string::npos) << line;
    }
}

}  // namespace
