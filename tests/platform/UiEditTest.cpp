// Keyboard focus and the edit: where keys and typed text go, the caret, selection by
// mouse and keys, and what the text can hold.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gfx/TextRenderer.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TEdit.h"
#include "platform/ui/TStaticText.h"
#include "support/TestEnvironment.h"

using namespace plat;

namespace {

// Fixture with one edit on a form that fills the screen from (0, 0), so form and screen
// coordinates are the same. Keys the form itself receives are collected in formKeys, which lets a
// test tell whether the form or the edit took them.
class EditTest : public ::testing::Test {
protected:
    EditTest() {
        testenv::Screen().SetScreenSize({400, 300});
        form->SetBounds(0, 0, 400, 300);
        form->OnKeyPress = [this](TObject*, char& key) { formKeys += key; };
        form->Show();
        edit.SetParent(form.get());
        edit.SetBounds(10, 10, 220, 26);
        edit.Font.Name = "Arial Black";
        edit.Font.SetSize(11);
        Settle();
    }
    // The edit is detached while both objects are alive, and the queue is drained so that nothing
    // of this test is left for the next.
    ~EditTest() override {
        edit.SetParent(nullptr);
        form->Hide();
        Settle();
    }

    static void Settle() { Application->ProcessMessages(); }
    // Moves the virtual clock far enough that the next press does not count as the second half of
    // a double click.
    static void Later() { testenv::Clock().Advance(1000); }
    // The screen x of the boundary before character n of the edit's text.
    int XOf(int n) const {
        std::string prefix;
        // Steps through UTF-8 by character: bytes of the form 10xxxxxx continue the one before, so
        // "ż" counts once though it takes two bytes. If n is past the end, the whole text is
        // measured.
        for (size_t pos = 0, count = 0; pos < edit.Text().size() && int(count) < n; ++count) {
            size_t end = pos + 1;
            while (end < edit.Text().size() && (static_cast<unsigned char>(edit.Text()[end]) & 0xC0) == 0x80) ++end;
            prefix += edit.Text().substr(pos, end - pos);
            pos = end;
        }
        // The text starts 3 pixels inside the edit, so boundary 0 is at x = 13.
        return edit.Left() + 3 + MeasureText(edit.Font, prefix).cx;
    }
    void Type(const std::string& text) {
        testenv::Screen().Type(text);
        Settle();
    }
    void Key(unsigned key, unsigned modifiers = 0) {
        testenv::Screen().KeyDown(key, modifiers);
        Settle();
    }

    // Declared before the edit, so it is destroyed after it.
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TEdit edit{nullptr};
    std::string formKeys;
};

TEST_F(EditTest, APressFocusesTheEditWhichThenTakesTheKeysInsteadOfTheForm) {
    Key(VK_ESCAPE);
    EXPECT_EQ(formKeys, "\x1b");
    testenv::Screen().Click(20, 20);
    Settle();
    EXPECT_EQ(form->ActiveControl(), &edit);
    EXPECT_TRUE(edit.Focused());
    Key(VK_ESCAPE);
    Type("ab");
    EXPECT_EQ(formKeys, "\x1b");
    EXPECT_EQ(edit.Text(), "ab");
    // Cleared, the form has the keys again; a hidden focused edit does not take them.
    form->SetActiveControl(nullptr);
    // Return reaches the form as "\r", the second character expected below.
    Key(VK_RETURN);
    form->SetActiveControl(&edit);
    edit.Hide();
    Type("x");
    EXPECT_EQ(formKeys, "\x1b\rx");
    EXPECT_EQ(edit.Text(), "ab");
}

TEST_F(EditTest, PolishTextFromTextInputIsInsertedAtTheCaretAsCharacters) {
    form->SetActiveControl(&edit);
    Type("Zażółć");
    EXPECT_EQ(edit.Text(), "Zażółć");
    // Positions count characters: the six here take ten bytes.
    EXPECT_EQ(edit.SelStart(), 6);
    Key(VK_LEFT);
    Key(VK_LEFT);
    Type(" gęślą ");
    EXPECT_EQ(edit.Text(), "Zażó gęślą łć");
    // The caret is just after the inserted text, so Backspace takes its trailing space and Delete
    // takes the "ł" behind it.
    Key(VK_BACK);
    Key(VK_DELETE);
    EXPECT_EQ(edit.Text(), "Zażó gęśląć");
    Key(VK_HOME);
    Key(VK_DELETE);
    Key(VK_END);
    Type("!");
    EXPECT_EQ(edit.Text(), "ażó gęśląć!");
    EXPECT_EQ(edit.SelStart(), 11);
}

TEST_F(EditTest, TextStaysOneLineAndWithinItsLimit) {
    form->SetActiveControl(&edit);
    edit.MaxLength = 5;
    // Control characters, DEL included, are dropped and use up none of the limit.
    Type("a\r\nb\tc\x7f");
    EXPECT_EQ(edit.Text(), "abc");
    // Two places are left, so "ół" fits and the rest is cut. The result has seven bytes, which
    // shows that the limit counts characters.
    Type("ółxyz");
    EXPECT_EQ(edit.Text(), "abcół");
    edit.SetText("line\none and more");
    // The line break is removed before the text is cut to five; the other order would leave
    // "line".
    EXPECT_EQ(edit.Text(), "lineo");
    EXPECT_EQ(edit.SelStart(), 0);
}

TEST_F(EditTest, APressPutsTheCaretAtTheNearestCharacterAndADragSelects) {
    edit.SetText("Ala ma kota");
    const int y = 20;
    testenv::Screen().Click(XOf(4) + 1, y);
    Settle();
    EXPECT_EQ(edit.SelStart(), 4);
    EXPECT_EQ(edit.SelLength(), 0);
    Later();
    testenv::Screen().MoveMouse(XOf(7) - 1, y);
    // One pixel left of boundary 7 still rounds to 7, so the drag back to 2 selects five
    // characters and SelStart is the left end, not where the press was.
    testenv::Screen().Press(XOf(7) - 1, y);
    testenv::Screen().MoveMouse(XOf(2), y);
    testenv::Screen().Release(XOf(2), y);
    Settle();
    EXPECT_EQ(edit.SelStart(), 2);
    EXPECT_EQ(edit.SelLength(), 5);
    EXPECT_EQ(edit.SelText(), "a ma ");
    // Typing replaces the selection; shift with the arrows selects too.
    Type("-");
    EXPECT_EQ(edit.Text(), "Al-kota");
    Key(VK_LEFT, ssShift);
    Key(VK_LEFT, ssShift);
    EXPECT_EQ(edit.SelText(), "l-");
    Key(VK_DELETE);
    EXPECT_EQ(edit.Text(), "Akota");
}

TEST_F(EditTest, DrawsItsBackgroundTextSelectionAndCaretOnlyWhileFocused) {
    edit.Color = clWhite;
    edit.SetText("abc");
    form->Repaint();
    const Surface& pixels = form->Pixels();
    // Looks for black in one pixel column, over rows inside the frame, where the caret would
    // stand.
    const auto caretColumn = [&](int x) {
        for (int y = 14; y < 32; ++y)
            if (pixels.At(x, y) == 0x000000) return true;
        return false;
    };
    EXPECT_EQ(pixels.At(10, 10), 0x969CAAu);  // the frame
    EXPECT_EQ(pixels.At(11, 11), 0xFFFFFFu);
    edit.SetSelStart(0);
    EXPECT_FALSE(caretColumn(XOf(0)));
    form->SetActiveControl(&edit);
    form->Repaint();
    EXPECT_TRUE(caretColumn(XOf(0)));
    edit.SetSelLength(2);
    form->Repaint();
    // With characters 0 and 1 selected, the boundary between them lies inside the highlight.
    EXPECT_EQ(pixels.At(XOf(1), 14), 0x000080u);
}

// As a window of its own, the edit repaints itself: typing, the caret and focus changes
// never run the form's paint, which only repaints what hiding the edit uncovers.
TEST_F(EditTest, RepaintsItselfWithoutTheFormsPaint) {
    int formPaints = 0;
    form->OnPaint = [&](TObject*) { ++formPaints; };
    form->Repaint();
    // The first paint of the new form is not what is tested, so the count starts again after it.
    formPaints = 0;
    testenv::Screen().Click(20, 20);
    Type("Ola");
    Key(VK_LEFT);
    form->SetActiveControl(nullptr);
    Settle();
    EXPECT_EQ(formPaints, 0);
    int inked = 0;
    // Counts black pixels in the edit's rows, from the start of the text to the end of its third
    // character.
    for (int y = 10; y < 36; ++y)
        for (int x = XOf(0); x < XOf(3); ++x) inked += form->Pixels().At(x, y) == 0x000000u;
    EXPECT_GT(inked, 20);  // the typed text is on the window
    edit.Hide();
    Settle();
    EXPECT_EQ(formPaints, 1);
    EXPECT_EQ(form->UpdateRect(), TRect{});
}

TEST(StaticText, FillsItsBoxWithItsColourBehindTheText) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 50, 30);
    form.Color = clBlack;
    TStaticText text(nullptr);
    text.SetParent(&form);
    text.AutoSize = false;
    text.Color = clWhite;
    text.SetBounds(5, 5, 30, 20);
    // With no caption to draw, the pixel inside the box can get its white from the background
    // alone.
    text.SetCaption("");
    form.Show();
    form.Repaint();
    EXPECT_EQ(form.Pixels().At(6, 6), 0xFFFFFFu);
    EXPECT_EQ(form.Pixels().At(2, 2), 0x000000u);
    text.SetParent(nullptr);
    form.Hide();
}

}  // namespace
