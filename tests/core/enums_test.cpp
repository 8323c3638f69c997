// The shared enumerations: fixed values, identifier texts (part of the saved format) and range checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/enums.h"

namespace {

// Checks that the listed values are 0, 1, 2, ... in order, with exactly the expected identifiers.
template <class E, size_t N>
void ExpectListed(const std::array<E, N>& values, const std::vector<std::string>& identifiers) {
    // Has to be an ASSERT: the loop runs to N and indexes identifiers with the same i, so a
    // shorter list would be read past its end.
    ASSERT_EQ(values.size(), identifiers.size());
    for (size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(identifiers[i]);
        EXPECT_EQ(static_cast<int32_t>(values[i]), static_cast<int32_t>(i));
        EXPECT_EQ(Identifier(values[i]), identifiers[i]);
        EXPECT_TRUE(IsDefined(values[i]));
    }
    // Probes the nearest value on either side of the list. For the three difficulties, N is 3 and
    // the rejected values are -1 and 3.
    EXPECT_FALSE(IsDefined(static_cast<E>(-1)));
    EXPECT_FALSE(IsDefined(static_cast<E>(static_cast<int32_t>(N))));
}

}  // namespace

// Saves hold some of these values as numbers and others as text inside keys, so reordering or
// renaming an entry changes what an existing save means. A new entry can only go at the end of its
// list.
TEST(Enums, ValuesAndIdentifiersAreTheStoredOnes) {
    ExpectListed(ZORLUKLAR, {"KOLAY", "NORMAL", "ZOR"});
    ExpectListed(KATEGORILER, {"HAYVAN", "PORTRE", "MANZARA", "KARISIK", "NATURMORT", "CICEK"});
    ExpectListed(DILLER, {"tr", "en", "jp", "arp", "ua", "ru", "ind"});
    ExpectListed(FONTLAR, {"arab1", "arab2", "eng", "jp1", "jp2", "ru", "tr"});
    ExpectListed(SAHNELER, {"AnaMenu", "Sergi", "Ayarlar", "MenuKolay", "MenuNormal", "MenuZor", "Intro", "Oyun"});
    ExpectListed(RESIM_KUTULARI, {"RKCicekOyun", "RKHayvanOyun", "RKManzaraOyun", "RKNaturmortOyun", "RKPortreOyun"});
    ExpectListed(UYARI_KUTULARI, {"CanvasNasilOynanir", "CanvasUyariKutusuSil", "CanvasHakkimizda",
                                  "CanvasKategoriSecimi", "CanvasUyariKutusuCikis", "CanvasSonucEkrani",
                                  "CanvasPause", "CanvasKoleksiyonBulundu"});
}

// Most rows use the first number past the list, such as 6 for Kategori and 8 for Sahne, where an
// off-by-one in the range check would read beyond the names.
TEST(Enums, ValuesOutsideTheListAreWrittenAsDigits) {
    EXPECT_EQ(Identifier(static_cast<Kategori>(7)), "7");
    EXPECT_EQ(Identifier(static_cast<Kategori>(6)), "6");
    EXPECT_EQ(Identifier(static_cast<Zorluk>(-1)), "-1");
    EXPECT_EQ(Identifier(static_cast<Zorluk>(3)), "3");
    EXPECT_EQ(Identifier(static_cast<Diller>(12)), "12");
    EXPECT_EQ(Identifier(static_cast<Fontlar>(7)), "7");
    EXPECT_EQ(Identifier(static_cast<Sahne>(8)), "8");
    EXPECT_EQ(Identifier(static_cast<NamesOfResimKutusu>(-20)), "-20");
    EXPECT_EQ(Identifier(static_cast<PrefabsUyariKutulari>(8)), "8");
    // The smallest int32_t has no positive counterpart, so a conversion that negates first and
    // then writes digits would overflow here.
    EXPECT_EQ(Identifier(static_cast<Zorluk>(std::numeric_limits<int32_t>::min())), "-2147483648");
    EXPECT_EQ(Identifier(static_cast<Zorluk>(std::numeric_limits<int32_t>::max())), "2147483647");
}
