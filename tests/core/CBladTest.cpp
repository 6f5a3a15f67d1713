/*
 * Checks how an error's code becomes the text shown to the user, from the message lookup to the
 * box that Show opens. The lookup is tested for known, unknown and own-text codes, and the
 * exception also as a handler of the base class sees it.
 */
#include "core/CBlad.h"

#include <gtest/gtest.h>

#include "platform/ui/MessageBox.h"
#include "platform/ui/TApplication.h"

namespace {

struct CodeCase {
    int16_t code;
    const char* message;
};

TEST(CBladTest, EachCodeShowsItsMessage) {
    // The last four codes have no message of their own and give an empty text, not a failure.
    const CodeCase cases[] = {
        {ErrNoResources, "          Brak zasobów !\n\nProszę przeinstalować program."},
        {ErrScreenTooSmall, "Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą."},
        {ErrStatisticsFile, "Plik statystyk nie został poprawnie stworzony."},
        {ErrSettingsFile, "Brak dostępu do pliku konfiguracyjnego programu. Program zakończy działanie."},
        {0, ""},
        {5, ""},
        {98, ""},
        {-1, ""},
    };
    for (const CodeCase& c : cases) {
        const CBlad error(c.code);
        EXPECT_EQ(error.CodeMessage(), c.message) << "code " << c.code;
        EXPECT_STREQ(error.what(), "Blad");
        EXPECT_EQ(error.Code, c.code);
    }
}

TEST(CBladTest, OwnTextCodeShowsTheText) {
    CBlad error(ErrOwnText);
    EXPECT_EQ(error.CodeMessage(), "");
    error.Text = "Coś poszło źle";
    EXPECT_EQ(error.CodeMessage(), "Coś poszło źle");
    // Text counts only with the own-text code; any other code keeps its fixed message.
    CBlad other(ErrNoResources);
    other.Text = "ignored";
    EXPECT_NE(other.CodeMessage(), "ignored");
}

TEST(CBladTest, IsCaughtAsTheLayersException) {
    try {
        throw CBlad(ErrSettingsFile);
    } catch (const plat::Exception& e) {
        // The base class gives only the fixed word, so a handler must cast to CBlad to reach the
        // code.
        EXPECT_EQ(e.Message(), "Blad");
        ASSERT_NE(dynamic_cast<const CBlad*>(&e), nullptr);
        EXPECT_EQ(dynamic_cast<const CBlad&>(e).Code, ErrSettingsFile);
    }
}

TEST(CBladTest, ShowOpensAnInformationBoxOverTheOwnerOrTheApplication) {
    plat::MessageBoxLog().clear();
    plat::TForm owner(nullptr);
    CBlad(ErrStatisticsFile).Show(&owner);
    // A code without a message still opens a box, with empty text, and a null owner stands for the
    // application.
    CBlad(7).Show(nullptr);

    const auto& boxes = plat::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Owner, owner.Handle());
    EXPECT_EQ(boxes[0].Text, "Plik statystyk nie został poprawnie stworzony.");
    EXPECT_EQ(boxes[1].Owner, plat::Application->Handle());
    EXPECT_EQ(boxes[1].Text, "");
    for (const auto& box : boxes) {
        EXPECT_EQ(box.Caption, "Gadulinki Kwadro - Błąd");
        EXPECT_EQ(box.Flags, plat::MB_ICONINFORMATION | plat::MB_OK);
    }
}

}  // namespace
