// SayiBicimi: every number format in every interface language, from one table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enums.h"
#include "core/sayi_bicimi.h"

namespace {

// Checks number formatting against a table with one row per language, then against rules that tie
// the formatters to each other. The first test passes the same fixed inputs to the formatters for
// each row, so rows differ only through their language. The second mostly compares one formatter's
// text with another's, which needs no expected string per language. Both loops put the language in
// the trace, so a failure names it.
struct Diller7 {
    Diller dil;
    std::string tam;       // Tam(2047)
    std::string eksi;      // Tam(-3)
    std::string ondalik;   // Ondalik(45.6f)
    std::string yuzde;     // TamYuvarla(79.5) + YuzdeIsareti
    std::string sayac;     // Sayac(2, 9)
    std::string sure;      // Sure(65)
    std::string yoksure;   // Sure(0)
};

const std::vector<Diller7>& Tablo() {
    static const std::vector<Diller7> tablo{
        {Diller::tr, "2047", "-3", "45,6", "80%", "2 / 9", "01:05", "--:--"},
        {Diller::en, "2047", "-3", "45.6", "80%", "2 / 9", "01:05", "--:--"},
        {Diller::jp, "2047", "-3", "45.6", "80%", "2 / 9", "01:05", "--:--"},
        {Diller::arp, "\u0662\u0660\u0664\u0667", "-\u0663", "\u0664\u0665\u066B\u0666", "\u0668\u0660\u066A",
         "\u0662 \u0645\u0646 \u0669", "\u0660\u0661:\u0660\u0665", "--:--"},
        {Diller::ua, "2047", "-3", "45,6", "80%", "2 / 9", "01:05", "--:--"},
        {Diller::ru, "2047", "-3", "45,6", "80%", "2 / 9", "01:05", "--:--"},
        {Diller::ind, "2047", "-3", "45,6", "80%", "2 / 9", "01:05", "--:--"},
    };
    return tablo;
}

TEST(SayiBicimi, EveryFormatInEveryLanguage) {
    // A language added to DILLER without a row here stops the test at this line, before the loop
    // could pass without covering it.
    ASSERT_EQ(Tablo().size(), DILLER.size());
    for (const Diller7& c : Tablo()) {
        SCOPED_TRACE(Identifier(c.dil));
        EXPECT_EQ(SayiBicimi::Tam(2047, c.dil), c.tam);
        EXPECT_EQ(SayiBicimi::Tam(-3, c.dil), c.eksi);
        EXPECT_EQ(SayiBicimi::Ondalik(45.6f, c.dil), c.ondalik);
        // 79.5 has to become 80, not be cut to 79. The sign comes from its own call, since digits
        // and sign both change in the Arabic row.
        EXPECT_EQ(SayiBicimi::TamYuvarla(79.5, c.dil) + SayiBicimi::YuzdeIsareti(c.dil), c.yuzde);
        EXPECT_EQ(SayiBicimi::Sayac(2, 9, c.dil), c.sayac);
        // 65 seconds are 1 minute and 5 seconds, each padded to two digits.
        EXPECT_EQ(SayiBicimi::Sure(65, c.dil), c.sure);
        EXPECT_EQ(SayiBicimi::Sure(0, c.dil), c.yoksure);
    }
}

// Every digit maps, a whole number has no separator, and the clock's last frame never shows "-0".
TEST(SayiBicimi, DigitsWholeNumbersAndZero) {
    EXPECT_EQ(SayiBicimi::Rakamlar("0123456789", Diller::arp),
              "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669");
    EXPECT_EQ(SayiBicimi::Rakamlar("Level 10: 3.5", Diller::ru), "Level 10: 3.5") << "only Arabic changes digits";
    for (const Diller dil : DILLER) {
        SCOPED_TRACE(Identifier(dil));
        EXPECT_EQ(SayiBicimi::Ondalik(80.0f, dil), SayiBicimi::Tam(80, dil)) << "a whole value has no separator";
        EXPECT_EQ(SayiBicimi::TamYuvarla(-0.01, dil), SayiBicimi::Tam(0, dil));
        // 600 / 60 gives 10 minutes and no seconds. Passing the expected text through Rakamlar
        // lets one line serve Arabic too.
        EXPECT_EQ(SayiBicimi::Sure(600, dil), SayiBicimi::Rakamlar("10:00", dil));
    }
    // A language value outside the list writes as English does.
    EXPECT_EQ(SayiBicimi::Ondalik(0.5f, static_cast<Diller>(9)), "0.5");
}

}  // namespace
