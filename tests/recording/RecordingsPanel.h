#pragma once
// The recordings rows on a plain full-screen form standing in for the main window: its two
// column captions, arrow buttons and scroll bar as the main window makes them, and the
// list over a fresh current folder with the check, arrow and thumb pictures in it (the
// test's own, or those of a data set) and, if given, an index.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/CDisplay.h"
#include "kit/KitTestSupport.h"
#include "recording/CNagData.h"

namespace rectest {

// The row's check pictures: grey off, green on.
inline void WriteRowPictures(const kittest::PictureFolder& folder) {
    folder.Library("S_CHBUT_D", *kittest::Solid(26, 26, kittest::kGrey));
    folder.Library("S_CHBUT_A", *kittest::Solid(26, 26, kittest::kGreen));
    kittest::WriteButton(folder, "up");
    kittest::WriteButton(folder, "down");
    folder.Library("scroll_D", kittest::ButtonPicture('B'));
    folder.Library("scroll_M", kittest::kButtonMask);
}

class Panel {
public:
    explicit Panel(plat::TSize screen, const std::string& dataSet = "", const std::string& index = "") {
        testenv::Screen().SetScreenSize(screen);
        testenv::Screen().OnWait = nullptr;
        Display.Detect();
        if (dataSet.empty()) {
            WriteRowPictures(folder);
        } else {
            std::filesystem::remove_all("Data");
            std::filesystem::create_directory_symlink(dataSet, "Data");
        }
        if (!index.empty()) {
            std::filesystem::create_directory("Nagrane");
            std::ofstream("Nagrane/record.xtr", std::ios::binary) << index;
        }
        form = kittest::MakeForm(plat::Bounds(0, 0, screen.cx, screen.cy));
        form->Color = plat::RGB(0, 0, 96);
        background = kittest::Solid(screen.cx, screen.cy, 0x000060);
        for (plat::TLabel** caption : {&nameCaption, &dateCaption}) {
            *caption = new plat::TLabel(form.get());
            (*caption)->SetParent(form.get());
            (*caption)->Font.Name = "Arial Black";
            (*caption)->Font.Height = 13;
            (*caption)->Font.Color = plat::clWhite;
        }
        nameCaption->SetCaption("Imię i Nazwisko");
        dateCaption->SetCaption("Data");
        const int h = Display.LayoutHeight, x0 = Display.OffsetX, y0 = Display.OffsetY;
        up = std::make_unique<CPrzyciskP>(form.get(), "up", form->Canvas(), background->Canvas(), x0 + 240,
                                          y0 + (h / 70) * 22 - 32, nullptr);
        down = std::make_unique<CPrzyciskP>(form.get(), "down", form->Canvas(), background->Canvas(), x0 + 240,
                                            y0 + (h / 70) * 22 + 256, nullptr);
        scroll = std::make_unique<CScrollBar>(form.get(), 0, 0, form->Canvas(), background->Canvas());
        list = std::make_unique<CNagData>();
        list->CreateRows(form.get(), form->Canvas(), {nameCaption, dateCaption, up.get(), down.get(), scroll.get()});
    }
    ~Panel() {
        list.reset();
        scroll.reset();
        down.reset();
        up.reset();
        form.reset();
        plat::Application->ProcessMessages();
    }

    // As the main window shows the panel: every repaint shows the rows again, which draws
    // their checks over what it has painted.
    void Show() {
        form->OnPaint = [this](plat::TObject*) {
            form->Canvas()->Draw(0, 0, background.get());
            list->ShowRows();
        };
        form->Show();
        kittest::Settle();
    }

    kittest::PictureFolder folder;
    std::unique_ptr<plat::TForm> form;
    std::unique_ptr<plat::TBitmap> background;
    plat::TLabel* nameCaption = nullptr;
    plat::TLabel* dateCaption = nullptr;
    std::unique_ptr<CPrzyciskP> up, down;
    std::unique_ptr<CScrollBar> scroll;
    std::unique_ptr<CNagData> list;
};

}  // namespace rectest
