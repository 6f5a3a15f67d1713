// data_previews: composes the generated pictures into the program's screens, both layouts,
// and writes them as PNG files, for looking at the data set as a child and a therapist would.
#include <iostream>
#include <vector>

#include "Layout.h"
#include "PreviewScreen.h"

namespace fs = std::filesystem;

namespace mkdata {

namespace {

const std::string kSpecDir = "Intf/Spec/";

plat::TFont ProgramFont(int height, unsigned style = 0) {
    plat::TFont font;
    font.Name = "Arial Black";
    font.Height = height;
    font.Style = style;
    font.Color = plat::clWindowText;
    return font;
}

// The common base of the main-window previews: background first, then the strip picture for the
// chosen tab, then the two buttons. Callers draw their page on top of it.
void MainWindow(PreviewScreen& s, const Layout& l, int tab) {
    s.Plain(kSpecDir + "mT_m0" + l.Suffix + ".xji", 0, 0);
    const MainGeometry& g = *l.Main;
    s.Plain(kSpecDir + "mT_m" + std::to_string(tab) + l.Suffix + ".xbi", g.TabStrip.x, g.TabStrip.y);
    s.Button("oprogramie", g.AboutButton().x, g.AboutButton().y);
    s.Button("wyjdz", g.ExitButton().x, g.ExitButton().y);
}

void Options(PreviewScreen& s, const Layout& l) {
    MainWindow(s, l, 1);
    const MainGeometry& g = *l.Main;
    // Captions are placed by their right edge, so the left one is found by taking off the caption
    // width.
    const int left = g.CaptionRight() - l.CaptionSize.cx;
    const char* captions[] = {"nap_ilzadan", "nap_gloski", "nap_pozycja"};
    const int tops[] = {g.TasksCaptionTop(), g.SoundsCaptionTop(), g.PositionsCaptionTop()};
    for (size_t i = 0; i < 3; ++i) s.Plain("Lib:" + std::string(captions[i]) + l.Suffix, left, tops[i]);
    // Sample states, matched to the option buttons by index. The list must be at least as long as
    // l.Options, because the loop below reads it without a check.
    const std::vector<bool> on = {true, false, false, true, true, false, false, true, false, false};
    for (size_t i = 0; i < l.Options.size(); ++i) {
        const OptionButton& b = l.Options[i];
        s.Plain("Lib:" + l.Prefix + b.Name + (on[i] ? "_A" : "_D"), b.At.x, b.At.y);
    }
    s.Button("start", g.StartButton().x, g.StartButton().y);
}

void Recordings(PreviewScreen& s, const Layout& l) {
    MainWindow(s, l, 5);
    // Converts 11 points to pixels at 96 per inch; adding 36, half of 72, rounds to nearest: 1092
    // / 72 gives 15, where plain division of 1056 would give 14.
    const plat::TFont caption = ProgramFont(13), row = ProgramFont((11 * 96 + 36) / 72);
    const RecordingsGeometry& g = *l.Rows;
    s.Text(caption, "Imię i Nazwisko", g.NameCaption.x, g.NameCaption.y);
    s.Text(caption, "Data", g.DateCaption.x, g.DateCaption.y);
    const char* names[] = {"Ala", "Kuba", "Zosia", "Staś"};
    // Eight rows are drawn, but just the first four get a name and a date, so the picture shows
    // both filled and empty rows.
    for (int r = 0; r < 8; ++r) {
        const int top = g.RowTop(r), nameLeft = g.NameLeft();
        s.RightAligned(row, std::to_string(r + 1) + ".", nameLeft, top);
        // The grey box is covered by a white one a pixel smaller on each side, which leaves a
        // 1-pixel border.
        Fill(s.Pixels(), RoundRect(float(nameLeft), float(top), float(nameLeft + 220), float(top + 26), 0),
             Rgb(150, 156, 170));
        Fill(s.Pixels(), RoundRect(float(nameLeft + 1), float(top + 1), float(nameLeft + 219), float(top + 25), 0),
             kWhite);
        Fill(s.Pixels(), RoundRect(float(nameLeft + 225), float(top + 2), float(nameLeft + 325), float(top + 24), 0),
             kWhite);
        if (r < 4) {
            s.Text(row, names[r], nameLeft + 4, top + 3);
            s.Text(row, "1" + std::to_string(r + 2) + ".05.2024", nameLeft + 227, top + 3);
        }
        // The second row alone shows the other look of its check button.
        s.Plain(r == 1 ? "Lib:S_CHBUT_A" : "Lib:S_CHBUT_D", g.CheckLeft(), top);
    }
    const MainGeometry& m = *l.Main;
    s.Button("up", g.ArrowLeft(), m.UpButton().y);
    s.Button("down", g.ArrowLeft(), m.DownButton().y);
    s.Masked("Lib:scroll_D", "Lib:scroll_M", g.ArrowLeft() + 4, m.UpButton().y + 30 + 11);
    s.Button("rodtworz", m.PlayButton().x, m.PlayButton().y);
    s.Button("rrec", m.RecordButton().x, m.RecordButton().y);
}

// A small form in the middle of the screen, seen only inside its window region.
void ShowCentred(PreviewScreen& s, const Layout& l, PreviewScreen& form, const Shape& region) {
    // Half the spare room goes on each side: a 600-pixel form on an 800-pixel screen lands at x =
    // 100. The form must not be larger than the screen, or the position turns negative and Window
    // writes outside the surface.
    const Surface& pixels = form.Pixels();
    s.Window(form, (l.Width - pixels.Width) / 2, (l.Height - pixels.Height) / 2, region);
}

// The options page is drawn first as the backdrop. The form is a screen of its own, so its
// picture, button and text use coordinates from the form's corner, and it is copied over the
// backdrop at the end.
void Message(PreviewScreen& s, const Layout& l, const fs::path& data) {
    Options(s, l);
    const MessageGeometry& g = MessageLayout;
    PreviewScreen form(data, g.Client.cx, g.Client.cy);
    form.Plain(kSpecDir + "mKom_kp.xji", 0, 0);
    form.Button("stop", g.StopButton().x, g.StopButton().y);
    form.Wrapped(ProgramFont(16, plat::fsBold), "Proszę wybrać większą liczbę głosek lub pozycji.", g.Text);
    ShowCentred(s, l, form,
                RoundRect(0, 0, float(g.Client.cx), float(g.Client.cy), float(g.CornerSize) / 2));
}

void Helicopter(PreviewScreen& s, const Layout& l) {
    s.Plain(kSpecDir + "mT_Hel" + l.Suffix + ".xji", 0, 0);
    // Pictures are laid out as 70 by 95: the pitch is one width plus the gap, and the top is set
    // so that their lower edges rest on RowBottom.
    const int pitch = l.Heli->Gap + 70, pictureTop = l.Heli->RowBottom - 95;
    const char* words[] = {"ssum", "szegar"};
    const char* signs[] = {"G_heli_s", "G_heli_pz"};
    for (int i = 0; i < 2; ++i) {
        const int x = l.Heli->RowLeft + i * pitch;
        s.Plain("Sio/" + std::string(words[i]) + ".xji", x, pictureTop);
        // Both signs share one mask. Each starts 8 pixels above RowBottom and is drawn after the
        // word's picture, so it overlaps the picture's lower edge.
        s.Masked(kSpecDir + signs[i] + ".xji", kSpecDir + "G_heli_rm.xbi", x - 23, l.Heli->RowBottom - 8);
    }
    const int heliX = l.Heli->RowLeft + 27, heliY = l.Heli->FlightAltitude;
    s.Masked(kSpecDir + "G_heli_sf1.xji", kSpecDir + "G_heli_smat.xbi", heliX, heliY);
    s.Plain("Sio/ssanki.xji", heliX + 32, heliY + 70);
    s.Button("pomoc", l.Heli->HintButton().x, l.Heli->HintButton().y);
    s.Button("stop", l.Heli->StopButton().x, l.Heli->StopButton().y);
}

void OddOneOut(PreviewScreen& s, const Layout& l) {
    s.Plain(kSpecDir + "mT_Nie" + l.Suffix + ".xji", 0, 0);
    // Centres five 70-pixel cards and their four gaps on CardsCentreX. With a gap of 10 the row is
    // 390 wide and starts 195 to the left of the centre.
    const int gap = l.Odd->CardGap(5), left = l.Odd->CardsCentreX - (5 * 70 + 4 * gap) / 2, top = l.Odd->CardsTop;
    const char* words[] = {"sum", "sakiewka", "samochod", "szachy", "sanki"};
    for (int i = 0; i < 5; ++i) s.Plain("Sio/s" + std::string(words[i]) + ".xji", left + i * (70 + gap), top);
    // The fourth card, index 3, is the one marked as the answer.
    const int odd = left + 3 * (70 + gap);
    for (int k = 0; k < 4; ++k) s.Frame({odd - k, top - k, odd + 70 + k, top + 95 + k}, plat::clRed);
    // The middle of the second card, which the ring and the enlarged word are both centred on.
    const int cx = left + (70 + gap) + 35, cy = top + 47;
    const int rx = cx - l.RingSize.cx / 2, ry = cy - l.RingSize.cy / 2;
    // The ring must come before the word: it leaves its window white, and ANDing the word into
    // white shows the word unchanged. In the other order the ring's mask would paint over the
    // word.
    s.Masked(kSpecDir + "Ring" + l.Suffix + ".xji", kSpecDir + "RingM" + l.Suffix + ".xji", rx, ry);
    s.Anded("Bio/sakiewka_m" + l.Letter + ".xji", rx + l.RingSize.cx / 2 - l.MagnifiedWord.cx / 2,
            ry + l.RingSize.cy / 2 - l.MagnifiedWord.cy / 2);
    s.Button("powiedz", l.Odd->SayButton().x, l.Odd->SayButton().y);
    s.Button("nast", l.Odd->NextButton().x, l.Odd->NextButton().y);
    s.Button("pomoc", l.Odd->HintButton().x, l.Odd->HintButton().y);
    s.Button("stop", l.Odd->StopButton().x, l.Odd->StopButton().y);
}

// Draws the two halves of a domino side by side, the right one 70 pixels further on. The "s" is
// added to the word here, so "sum" loads "Sio/ssum.xji".
void Tile(PreviewScreen& s, const char* leftWord, const char* rightWord, int x, int y) {
    s.Plain("Sio/s" + std::string(leftWord) + ".xji", x, y);
    s.Plain("Sio/s" + std::string(rightWord) + ".xji", x + 70, y);
}

void Domino(PreviewScreen& s, const Layout& l) {
    const DominoGeometry& g = *l.Domino;
    s.Plain(kSpecDir + "mT_Dom" + l.Suffix + ".xji", 0, 0);
    Tile(s, "sum", "szachy", g.Board.X, g.Board.Y);
    Tile(s, "szopa", "zegar", g.Board.X + 150, g.Board.Y);
    // The third place on the board stays empty and gets a frame of a tile's size, 140 by 95. It
    // steps inwards, so its 3 pixels of thickness stay within the place. Places are 150 apart,
    // which leaves 10 pixels between tiles.
    for (int k = 0; k < 3; ++k)
        s.Frame({g.Board.X + 300 + k, g.Board.Y + k, g.Board.X + 440 - k, g.Board.Y + 95 - k}, plat::clRed);
    const char* box[][2] = {{"zamek", "sanki"}, {"sep", "szelki"}, {"zab", "samochod"}, {"szampan", "zabawki"}};
    // Uses the first four box positions, which are relative to the box's corner; BoxPositions must
    // hold at least that many.
    for (int i = 0; i < 4; ++i)
        Tile(s, box[i][0], box[i][1], g.Box.X + g.BoxPositions[size_t(i)].x, g.Box.Y + g.BoxPositions[size_t(i)].y);
    s.Button("GD_Lewo", g.LeftArrow.x, g.LeftArrow.y);
    s.Button("GD_Prawo", g.RightArrow.x, g.RightArrow.y);
    s.Button("stop", g.StopButton().x, g.StopButton().y);
    s.Button("pomoc", g.HintButton().x, g.HintButton().y);
}

// Five frames step outwards from k = 1, so the border lies around the slot and leaves its size by
// size square free for a letter tile. Yellow marks a filled slot, red an empty one.
void Slot(PreviewScreen& s, int x, int y, int size, bool filled) {
    for (int k = 1; k <= 5; ++k)
        s.Frame({x - k, y - k, x + size + k, y + size + k}, filled ? plat::clYellow : plat::clRed);
}

void Labelling(PreviewScreen& s, const Layout& l) {
    s.Plain(kSpecDir + "mT_Pod_" + l.Letter + "1.xji", 0, 0);
    const LabellingGeometry& g = *l.Labelling;
    s.Masked("Bio/zamek_up" + l.Letter + ".xji", "Bio/_matr_up" + l.Letter + ".xji", g.WordPicture.x, g.WordPicture.y);
    // Five slots, of which the first two are yellow and get the letters drawn below. Both letters
    // use the slot's own corner, so they must be drawn at the slot pitch too.
    const int n = 5, x0 = g.SlotsLeft(n), y = g.SlotsTop();
    for (int i = 0; i < n; ++i) Slot(s, x0 + i * g.SlotPitch(), y, g.SlotSize, i < 2);
    s.Plain("Lib:z_red" + l.Suffix, x0, y);
    s.Plain("Lib:a" + l.Suffix, x0 + g.SlotPitch(), y);
    const float k = l.Scale;
    const struct {
        const char* name;
        int x, y;
    } loose[] = {{"m", 40, 110}, {"e", 120, 260}, {"k", 30, 380}, {"oo", 150, 420}, {"ll", 520, 520}};
    // The loose letters' places are written for a scale of 1 and multiplied by the layout's scale,
    // with fractions cut off: 110 at 1.5 becomes 165.
    for (const auto& t : loose)
        s.Plain("Lib:" + std::string(t.name) + l.Suffix, int(float(t.x) * k), int(float(t.y) * k));
    s.Button("pomoc", g.HintButton().x, g.HintButton().y);
    s.Button("stop", g.StopButton().x, g.StopButton().y);
    s.Button("nast", g.NextButton().x, g.NextButton().y);
}

// Shows the form over a finished labelling screen, so that screen is composed first. Captions
// start at x = 88 and values end at x = 422, which lines the figures up on the right whatever
// their width.
void Summary(PreviewScreen& s, const Layout& l, const fs::path& data) {
    Labelling(s, l);
    PreviewScreen form(data, 600, 450);
    form.Plain(kSpecDir + "mStatsG.xji", 0, 0);
    const plat::TFont font = ProgramFont(19, plat::fsBold);
    const struct {
        const char* caption;
        const char* value;
        int y;
    } rows[] = {{"Czas gry:", "3:25", 203},
                {"Poprawne rozwiązania:", "9", 232},
                {"Błędne rozwiązania:", "1", 263},
                {"Liczba podpowiedzi:", "2", 296}};
    for (const auto& r : rows) {
        form.Text(font, r.caption, 88, r.y);
        form.RightAligned(font, r.value, 422, r.y);
    }
    form.Button("start", 235, 340);
    form.Button("stop", 325, 340);
    // The region starts at 5, 5, so the form's first five columns and rows are left out and the
    // backdrop shows there.
    ShowCentred(s, l, form, RoundRect(5, 5, 600, 450, 25));
}

using Compose = void (*)(PreviewScreen&, const Layout&, const fs::path&);

// The name becomes part of the PNG's file name, so it must differ between entries or one preview
// would overwrite another.
struct Preview {
    const char* name;
    Compose compose;
};

// Most composers need no data folder, so captureless lambdas drop it and still fit the plain
// function pointer. Message and Summary take it because they open a second screen that loads its
// own pictures.
const Preview kPreviews[] = {
    {"main", [](PreviewScreen& s, const Layout& l, const fs::path&) { Options(s, l); }},
    {"recordings", [](PreviewScreen& s, const Layout& l, const fs::path&) { Recordings(s, l); }},
    {"message", Message},
    {"helicopter", [](PreviewScreen& s, const Layout& l, const fs::path&) { Helicopter(s, l); }},
    {"odd-one-out", [](PreviewScreen& s, const Layout& l, const fs::path&) { OddOneOut(s, l); }},
    {"domino", [](PreviewScreen& s, const Layout& l, const fs::path&) { Domino(s, l); }},
    {"labelling", [](PreviewScreen& s, const Layout& l, const fs::path&) { Labelling(s, l); }},
    {"summary", Summary},
};

}  // namespace

}  // namespace mkdata

// Returns 2 for wrong arguments, 1 when an exception ends the run and 0 when it completes.
// Previews saved before a failure stay in the output folder.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: data_previews <data folder> <output folder>\n";
        return 2;
    }
    const fs::path data = argv[1], out = argv[2];
    try {
        fs::create_directories(out);
        for (const mkdata::Layout& l : mkdata::Layouts()) {
            for (const mkdata::Preview& p : mkdata::kPreviews) {
                // A new screen for each preview, so nothing drawn for one shows through in the
                // next.
                mkdata::PreviewScreen screen(data, l.Width, l.Height);
                p.compose(screen, l, data);
                screen.Save(out / ("data-preview-" + std::string(p.name) + "-" + std::to_string(l.Width) + "x" +
                                   std::to_string(l.Height) + ".png"));
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "data_previews: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
