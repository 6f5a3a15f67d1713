#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/CategoryFlags.h"
#include "core/CUstGry.h"
#include "platform/Types.h"
#include "platform/gfx/TJPEGImage.h"

// The exercise catalogue: the built-in word packages and the lists the games draw their
// tasks from. Picks are random and avoid packages already picked (UsedMark).
class CSlowa {
public:
    // One picture word. It owns its pictures; a copy carries no pictures.
    struct SPaczka {
        plat::AnsiString Word;  // ASCII file-name form
        CategoryFlags Flags = 0;
        std::unique_ptr<plat::TJPEGImage> SmallPicture;
        std::unique_ptr<plat::TJPEGImage> BigPicture;
        plat::AnsiString SoundFile;
        // Graphemes, each followed by a comma; '_' before the one carrying the sound.
        plat::AnsiString Split;

        SPaczka WithoutPictures() const;
    };

    static constexpr int PackageCount = 14;

    CSlowa();
    ~CSlowa();
    CSlowa(const CSlowa&) = delete;
    CSlowa& operator=(const CSlowa&) = delete;

    std::array<SPaczka, PackageCount> Packages;
    std::vector<SPaczka> Pool;          // copies allowed by one game's settings
    std::vector<SPaczka> Picked;        // copies picked from Pool, owning their pictures
    std::vector<SPaczka*> Category;     // packages matching a pair of masks
    std::vector<SPaczka*> GameWords;    // packages picked for the current game, in order
    int PoolCount() const { return int(Pool.size()); }
    int PickedCount() const { return int(Picked.size()); }
    int CategoryCount() const { return int(Category.size()); }
    int GameWordsCount() const { return int(GameWords.size()); }

    void ReleaseAll();
    void ReleasePicked();
    void ClearGameWords() { GameWords.clear(); }

    // Flags share a bit with each of the two masks; UsedMark takes no part.
    static bool Matches(CategoryFlags flags, CategoryFlags maskA, CategoryFlags maskB);
    // Same sound part and same position part.
    static bool SameCategory(CategoryFlags a, CategoryFlags b);

    void SelectPackages(const CUstGry& settings);
    int BuildCategory(CategoryFlags soundMask, CategoryFlags positionMask);
    int FilterCategory(std::vector<SPaczka*>& out, CategoryFlags maskA, CategoryFlags maskB) const;
    int CountInCategory(CategoryFlags maskA, CategoryFlags maskB) const;
    static void ClearMarks(const std::vector<SPaczka*>& list, int count);

    // The picks raise plat::ERangeError, changing nothing, when no package matches.
    bool PickPackages(int count);
    void PickIntoGameWords(int count, CategoryFlags maskA, CategoryFlags maskB);
    int PickOneIntoGameWords(CategoryFlags maskA, CategoryFlags maskB);
    SPaczka* PickOne(CategoryFlags maskA, CategoryFlags maskB);
    SPaczka* PickOneFromCategory();

    // A picture that is missing or cannot be decoded leaves an empty image and gives false.
    static bool LoadSmallPicture(SPaczka& package);
    static bool LoadBigPicture(SPaczka& package, const plat::AnsiString& suffix);
    bool LoadGameWordPictures();
    bool LoadPickedPictures(const plat::AnsiString& suffix);

    void PlayGameWordSound(int index) const;  // raises plat::ERangeError for a bad index
    static void PlayPackageSound(const SPaczka& package);
    static void PlayPackageSoundWait(const SPaczka& package);

private:
    static SPaczka* ProbePick(const std::vector<SPaczka*>& candidates, bool& exhausted);
    SPaczka* PickWithPicture(const std::vector<SPaczka*>& candidates);
};

extern CSlowa* WordCatalogue;
