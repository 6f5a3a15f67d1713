/*
 * Fills and clears the global pointers to the catalogue, the statistics store and the forms. Each
 * form created adds a matching step to destroyers_, and DestroyForms runs these from the back. The
 * destructor takes the forms before the catalogue; clean-up done earlier by hand is harmless, as
 * the list is then empty and the pointers null.
 */
#include "app/ProgramObjects.h"

#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "games/domino/TfmDomino.h"
#include "games/helicopter/TfmHelikopter.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "games/oddoneout/TfmNiepasujacy.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormKomunikat.h"
#include "shell/TFormMain.h"
#include "shell/TFormOProgramie.h"

using plat::Application;

ProgramObjects::~ProgramObjects() {
    DestroyForms();
    DeleteCatalogue();
}

void ProgramObjects::CreateCatalogue() {
    WordCatalogue = new CSlowa;
    GameStatistics = new CStatRec(2, nullptr);
}

template <class Form>
void ProgramObjects::Create(Form*& form) {
    Application->CreateForm(form);
    // Added only after creation succeeds, so a form whose constructor throws leaves no step
    // behind. The lambda refers to the caller's pointer itself, which must outlive this object.
    destroyers_.push_back([&form] {
        delete form;
        form = nullptr;
    });
}

void ProgramObjects::CreateForms(uint32_t which) {
    if (which & forms::Main) Create(FormMain);
    if (which & forms::Summary) Create(fmKoniecGry);
    if (which & forms::Helicopter) Create(fmHelikopter);
    if (which & forms::OddOneOut) Create(fmNiepasujacy);
    if (which & forms::Domino) Create(fmDomino);
    if (which & forms::Labelling) Create(fmPodpisywanie);
    if (which & forms::Message) Create(FormKomunikat);
    if (which & forms::About) Create(FormOProgramie);
}

void ProgramObjects::DeleteCatalogue() {
    delete GameStatistics;
    GameStatistics = nullptr;
    delete WordCatalogue;
    WordCatalogue = nullptr;
}

void ProgramObjects::DestroyForms() {
    while (!destroyers_.empty()) {
        destroyers_.back()();
        destroyers_.pop_back();
    }
}
