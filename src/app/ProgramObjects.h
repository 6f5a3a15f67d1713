#pragma once
// The one owner of the program-wide objects: the catalogue, the statistics store and the
// forms. Start-up, the tests and the benchmarks all make and remove them through it, so the
// order of creation is start-up's everywhere.
#include <cstdint>
#include <functional>
#include <vector>

namespace forms {
// The forms, as flags for CreateForms; they are created in this order whatever the set.
enum : uint32_t {
    Main = 1u << 0,
    Summary = 1u << 1,
    Helicopter = 1u << 2,
    OddOneOut = 1u << 3,
    Domino = 1u << 4,
    Labelling = 1u << 5,
    Message = 1u << 6,
    About = 1u << 7,
    All = Main | Summary | Helicopter | OddOneOut | Domino | Labelling | Message | About,
};
}  // namespace forms

class ProgramObjects {
public:
    ProgramObjects() = default;
    // Whatever is still there: its forms, then the statistics store and the catalogue.
    ~ProgramObjects();
    ProgramObjects(const ProgramObjects&) = delete;
    ProgramObjects& operator=(const ProgramObjects&) = delete;

    // WordCatalogue, then GameStatistics with program number 2 and no settings; the store
    // raises CBlad ErrStatisticsFile when it cannot create its file.
    void CreateCatalogue();
    // The chosen forms through the application's form creation (the first one created
    // becomes the main form); a form's constructor raises CBlad ErrNoResources.
    void CreateForms(uint32_t which = forms::All);
    // GameStatistics, then WordCatalogue, each set back to null.
    void DeleteCatalogue();
    // The forms it created, last created first, their pointers set back to null. Forms of
    // others (the splash) stay.
    void DestroyForms();

private:
    template <class Form>
    void Create(Form*& form);

    std::vector<std::function<void()>> destroyers_;
};
