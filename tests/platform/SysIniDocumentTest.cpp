#include "platform/sys/IniDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat {
namespace {

// The index of sections and keys follows every write: keys added to an earlier section move
// the lines of every later one, and each key must still be found where it now stands.
TEST(IniDocument, EveryKeyIsFoundAfterWritesMoveTheLinesBelowIt) {
    IniDocument document(
        "[DaneProgramu]\r\nPosition=111002\r\n"
        "[Domino]\r\nPoziom=2\r\n\r\n"
        "[Helikopter]\r\nGloski=16\r\n");
    struct Write {
        const char* section;
        const char* key;
        const char* value;
    };
    const std::vector<Write> writes = {
        {"DaneProgramu", "Zakladka", "3"}, {"domino", "Gloski", "48"},    {"DaneProgramu", "Nowy", "1"},
        {"Podpisywanie", "Poziom", "1"},   {"Helikopter", "Pozycja", "4096"}, {"DOMINO", "POZIOM", "3"},
    };
    for (const Write& w : writes) document.Set(w.section, w.key, w.value);
    const IniDocument reread(document.Content());
    for (const IniDocument* d : {static_cast<const IniDocument*>(&document), &reread}) {
        EXPECT_EQ(d->Value("DaneProgramu", "Position"), "111002");
        EXPECT_EQ(d->Value("DaneProgramu", "Zakladka"), "3");
        EXPECT_EQ(d->Value("DaneProgramu", "Nowy"), "1");
        EXPECT_EQ(d->Value("Domino", "Poziom"), "3");
        EXPECT_EQ(d->Value("Domino", "Gloski"), "48");
        EXPECT_EQ(d->Value("Helikopter", "Gloski"), "16");
        EXPECT_EQ(d->Value("Helikopter", "Pozycja"), "4096");
        EXPECT_EQ(d->Value("Podpisywanie", "Poziom"), "1");
        EXPECT_FALSE(d->Value("Domino", "Pozycja"));
    }
    EXPECT_EQ(document.Content(),
              "[DaneProgramu]\r\nPosition=111002\r\nZakladka=3\r\nNowy=1\r\n"
              "[Domino]\r\nPoziom=3\r\nGloski=48\r\n\r\n"
              "[Helikopter]\r\nGloski=16\r\nPozycja=4096\r\n"
              "[Podpisywanie]\r\nPoziom=1\r\n");
}

}  // namespace
}  // namespace plat
