/*
 * Holds the built-in words and draws from them at random by two separate routes. SelectPackages
 * copies matching words into Pool, and PickPackages draws copies from there into Picked.
 * BuildCategory instead gathers pointers into Packages, which the other picking methods draw from,
 * some after a further filter. A drawn word carries UsedMark in its Flags, so it is passed over
 * until the marks are cleared; Pool's copies have marks of their own. Pictures are loaded
 * separately, after or during a pick.
 */
#include "core/CSlowa.h"

#include "core/Helpers.h"
#include "platform/Exceptions.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Random.h"

// Null until ProgramObjects creates the catalogue, and again after it deletes it.
CSlowa* WordCatalogue = nullptr;

namespace {

// The word is plain ASCII because it is also the stem of its file names; split keeps the Polish
// letters. Each piece in split ends with a comma, and a digraph such as sz or ch is one piece.
struct BuiltInWord {
    const char* word;
    CategoryFlags flags;
    const char* split;
};

// The constructor copies entries by index up to PackageCount. A count larger than this list would
// leave null strings at the end for it to read.
constexpr std::array<BuiltInWord, CSlowa::PackageCount> kBuiltInWords = {{
    {"szachy", ContrastS | PositionInitial, "_sz,a,ch,y,"},
    {"szampan", ContrastS | PositionInitial, "_sz,a,m,p,a,n,"},
    {"szelki", ContrastS | PositionInitial, "_sz,e,l,k,i,"},
    {"szuflada", ContrastS | PositionInitial, "_sz,u,f,l,a,d,a,"},
    {"szopa", ContrastS | PositionInitial, "_sz,o,p,a,"},
    {"sum", SoundS | PositionInitial, "_s,u,m,"},
    {"sakiewka", SoundS | PositionInitial, "_s,a,k,i,e,w,k,a,"},
    {"samochod", SoundS | PositionInitial, "_s,a,m,o,ch,ó,d,"},
    {"sanki", SoundS | PositionInitial, "_s,a,n,k,i,"},
    {"sep", SoundS | PositionInitial, "_s,ę,p,"},
    {"zegar", SoundZ | PositionInitial, "_z,e,g,a,r,"},
    {"zab", SoundZ | PositionInitial, "_z,ą,b,"},
    {"zabawki", SoundZ | PositionInitial, "_z,a,b,a,w,k,i,"},
    {"zamek", SoundZ | PositionInitial, "_z,a,m,e,k,"},
}};

// The time comes from the program's replaceable clock, so under a virtual clock the seed follows
// virtual time.
void SeedWithTime() {
    plat::Randomize(uint32_t(plat::TheClock().UnixSeconds()));
}

// The mark shares Flags with the sound and position bits, so code comparing categories has to
// leave it out, as Matches does.
bool IsMarked(const CSlowa::SPaczka& package) {
    return (package.Flags & UsedMark) != 0;
}

void Mark(CSlowa::SPaczka& package) {
    package.Flags |= UsedMark;
}

void Unmark(CSlowa::SPaczka& package) {
    package.Flags &= CategoryFlags(~UsedMark);
}

plat::AnsiString SmallPicturePath(const CSlowa::SPaczka& package) {
    return "Data/Sio/s" + package.Word + ".xji";
}

plat::AnsiString BigPicturePath(const CSlowa::SPaczka& package, const plat::AnsiString& suffix) {
    return "Data/Bio/" + package.Word + suffix;
}

// An undecodable picture counts as missing: during a game it would otherwise fail on
// every repaint.
bool LoadPictureFile(std::unique_ptr<plat::TJPEGImage>& picture, const plat::AnsiString& path) {
    if (!plat::FileExists(path)) return false;
    try {
        picture->LoadFromFile(path);
        return true;
    } catch (const plat::Exception&) {
        // The object that failed to load is replaced by an empty one, so the pointer stays
        // non-null for its users.
        picture = std::make_unique<plat::TJPEGImage>();
        return false;
    }
}

bool LoadIntoEmpty(std::unique_ptr<plat::TJPEGImage>& picture, const plat::AnsiString& path) {
    // Any existing object ends the call, even an empty one left by a failed load, so the file is
    // tried once until the picture is reset.
    if (picture) return true;
    picture = std::make_unique<plat::TJPEGImage>();
    return LoadPictureFile(picture, path);
}

// A picked word has both its pictures or neither.
bool LoadBothPictures(CSlowa::SPaczka& package, const plat::AnsiString& suffix) {
    package.BigPicture = std::make_unique<plat::TJPEGImage>();
    package.SmallPicture = std::make_unique<plat::TJPEGImage>();
    const plat::AnsiString bigPath = BigPicturePath(package, suffix);
    const plat::AnsiString smallPath = SmallPicturePath(package);
    // Both files are looked for before either is decoded, so a missing one costs no decoding.
    const bool loaded = plat::FileExists(bigPath) && plat::FileExists(smallPath) &&
                        LoadPictureFile(package.BigPicture, bigPath) &&
                        LoadPictureFile(package.SmallPicture, smallPath);
    // The big picture may have loaded before the small one failed; both are emptied to keep the
    // pair consistent.
    if (!loaded) {
        package.BigPicture = std::make_unique<plat::TJPEGImage>();
        package.SmallPicture = std::make_unique<plat::TJPEGImage>();
    }
    return loaded;
}

// ProbePick takes an index modulo the number of candidates, so an empty list must be stopped
// before it.
void RequireCandidates(const std::vector<CSlowa::SPaczka*>& candidates) {
    if (candidates.empty()) throw plat::ERangeError("No word matches the pick");
}

}  // namespace

// The pictures are held by unique_ptr and stay behind; the copy's are null. Flags are copied
// whole, the used mark included.
CSlowa::SPaczka CSlowa::SPaczka::WithoutPictures() const {
    SPaczka copy;
    copy.Word = Word;
    copy.Flags = Flags;
    copy.SoundFile = SoundFile;
    copy.Split = Split;
    return copy;
}

CSlowa::CSlowa() {
    for (int i = 0; i < PackageCount; ++i) {
        Packages[i].Word = kBuiltInWords[i].word;
        Packages[i].Flags = kBuiltInWords[i].flags;
        Packages[i].SoundFile = WordSoundPath(kBuiltInWords[i].word);
        Packages[i].Split = kBuiltInWords[i].split;
    }
    SeedWithTime();
}

CSlowa::~CSlowa() {
    ReleaseAll();
}

// Clears the marks in Packages here and those of Pool's copies through ReleasePicked. Pool and
// Category keep their entries.
void CSlowa::ReleaseAll() {
    for (SPaczka& package : Packages) {
        package.SmallPicture.reset();
        package.BigPicture.reset();
        Unmark(package);
    }
    ClearGameWords();
    ReleasePicked();
}

void CSlowa::ReleasePicked() {
    Picked.clear();
    for (SPaczka& package : Pool) Unmark(package);
}

// One shared bit with each mask is enough, and the masks may come in either order. A word flagged
// SoundS and PositionInitial matches SoundS | SoundZ with PositionInitial, but a zero mask matches
// nothing.
bool CSlowa::Matches(CategoryFlags flags, CategoryFlags maskA, CategoryFlags maskB) {
    const CategoryFlags category = flags & CategoryFlags(~UsedMark);
    return (category & maskA) != 0 && (category & maskB) != 0;
}

// Stricter than Matches: the sound bits and the position bits must each be equal, not merely
// overlap.
bool CSlowa::SameCategory(CategoryFlags a, CategoryFlags b) {
    return (a & SoundPartMask) == (b & SoundPartMask) && (a & PositionPartMask) == (b & PositionPartMask);
}

void CSlowa::SelectPackages(const CUstGry& settings) {
    Pool.clear();
    ReleasePicked();
    for (const SPaczka& package : Packages) {
        if (Matches(package.Flags, CategoryFlags(settings.Positions), CategoryFlags(settings.Sounds))) {
            // A copy may bring along a mark set in Packages; PickPackages clears Pool's marks
            // before it draws.
            Pool.push_back(package.WithoutPictures());
        }
    }
}

int CSlowa::BuildCategory(CategoryFlags soundMask, CategoryFlags positionMask) {
    Category.clear();
    for (SPaczka& package : Packages) {
        if (!Matches(package.Flags, soundMask, positionMask)) continue;
        // Words of the new category start unmarked, so a fresh round of draws begins; words
        // outside it keep their marks.
        Unmark(package);
        Category.push_back(&package);
    }
    return CategoryCount();
}

int CSlowa::FilterCategory(std::vector<SPaczka*>& out, CategoryFlags maskA, CategoryFlags maskB) const {
    out.clear();
    for (SPaczka* package : Category) {
        // The pointers lead to the same packages as in Category, so a mark set through the
        // filtered list holds for later filters too.
        if (Matches(package->Flags, maskA, maskB)) out.push_back(package);
    }
    return int(out.size());
}

int CSlowa::CountInCategory(CategoryFlags maskA, CategoryFlags maskB) const {
    std::vector<SPaczka*> matching;
    return FilterCategory(matching, maskA, maskB);
}

void CSlowa::ClearMarks(const std::vector<SPaczka*>& list, int count) {
    // A count beyond the list's end is cut to its size.
    for (int i = 0; i < count && i < int(list.size()); ++i) Unmark(*list[i]);
}

// A random start, then forward to the first unmarked candidate; when every candidate is
// marked, their marks are cleared and the draw is made afresh.
CSlowa::SPaczka* CSlowa::ProbePick(const std::vector<SPaczka*>& candidates, bool& exhausted) {
    const int n = int(candidates.size());
    const int start = plat::RandomChoice(n);
    int c = start;
    // With five candidates, start 3 and marks on 3 and 4, the probe wraps round and stops at 0.
    // Coming back to start means all are marked.
    while (IsMarked(*candidates[c])) {
        c = (c + 1) % n;
        if (c == start) break;
    }
    exhausted = IsMarked(*candidates[c]);
    // A new round begins with only this pick marked, so it may repeat the last word of the round
    // before.
    if (exhausted) {
        ClearMarks(candidates, n);
        c = plat::RandomChoice(n);
    }
    Mark(*candidates[c]);
    return candidates[c];
}

bool CSlowa::PickPackages(int count) {
    ReleasePicked();
    // Also what lets the probing loop below end: before draw i exactly i entries are marked, and i
    // is less than the pool's size. On failure Picked is left empty.
    if (PoolCount() < count) return false;
    SeedWithTime();
    for (int i = 0; i < count; ++i) {
        int c = plat::RandomChoice(PoolCount());
        while (IsMarked(Pool[c])) c = (c + 1) % PoolCount();
        Mark(Pool[c]);
        // A copy, so pictures loaded later into Picked do not touch Pool.
        Picked.push_back(Pool[c].WithoutPictures());
    }
    return true;
}

// The first exhaustion restarts the block, so that its entries are distinct whenever
// there are enough candidates.
void CSlowa::PickIntoGameWords(int count, CategoryFlags maskA, CategoryFlags maskB) {
    if (count <= 0) return;
    std::vector<SPaczka*> candidates;
    FilterCategory(candidates, maskA, maskB);
    RequireCandidates(candidates);
    // Gathered apart and appended only when complete, so a restart can overwrite it without
    // disturbing the words already in GameWords.
    std::vector<SPaczka*> block(size_t(count), nullptr);
    bool restarted = false;
    for (int i = 0; i < count; ++i) {
        bool exhausted = false;
        SPaczka* pick = ProbePick(candidates, exhausted);
        // With five candidates, three already marked, and count 4, the third draw finds all
        // marked. That pick goes to place 0 and three others follow, giving four distinct words.
        // The flag allows one restart only: with count 7 the five run out again, and without it
        // the loop would never end.
        if (exhausted && !restarted) {
            restarted = true;
            i = 0;
        }
        block[size_t(i)] = pick;
    }
    GameWords.insert(GameWords.end(), block.begin(), block.end());
}

int CSlowa::PickOneIntoGameWords(CategoryFlags maskA, CategoryFlags maskB) {
    std::vector<SPaczka*> candidates;
    FilterCategory(candidates, maskA, maskB);
    RequireCandidates(candidates);
    bool exhausted = false;
    GameWords.push_back(ProbePick(candidates, exhausted));
    // The index of the word just added, as PlayGameWordSound takes it.
    return GameWordsCount() - 1;
}

CSlowa::SPaczka* CSlowa::PickWithPicture(const std::vector<SPaczka*>& candidates) {
    RequireCandidates(candidates);
    bool exhausted = false;
    SPaczka* pick = ProbePick(candidates, exhausted);
    // The result is not checked: a word without a usable file is still returned, with an empty
    // picture rather than a null one.
    LoadSmallPicture(*pick);
    return pick;
}

CSlowa::SPaczka* CSlowa::PickOne(CategoryFlags maskA, CategoryFlags maskB) {
    std::vector<SPaczka*> candidates;
    FilterCategory(candidates, maskA, maskB);
    return PickWithPicture(candidates);
}

CSlowa::SPaczka* CSlowa::PickOneFromCategory() {
    // Draws from the whole category without a filter; if it is empty, ERangeError is raised.
    return PickWithPicture(Category);
}

bool CSlowa::LoadSmallPicture(SPaczka& package) {
    return LoadIntoEmpty(package.SmallPicture, SmallPicturePath(package));
}

bool CSlowa::LoadBigPicture(SPaczka& package, const plat::AnsiString& suffix) {
    return LoadIntoEmpty(package.BigPicture, BigPicturePath(package, suffix));
}

bool CSlowa::LoadGameWordPictures() {
    bool allFound = true;
    for (SPaczka* package : GameWords) {
        // Goes on after a failure, so the remaining words still get their pictures.
        if (!LoadSmallPicture(*package)) allFound = false;
    }
    return allFound;
}

bool CSlowa::LoadPickedPictures(const plat::AnsiString& suffix) {
    bool allFound = true;
    for (SPaczka& package : Picked) {
        // Unlike the game words, picked ones are loaded anew on each call, replacing the pictures
        // they had.
        if (!LoadBothPictures(package, suffix)) allFound = false;
    }
    return allFound;
}

void CSlowa::PlayGameWordSound(int index) const {
    if (index < 0 || index >= GameWordsCount()) throw plat::ERangeError("No game word at that index");
    PlayPackageSound(*GameWords[size_t(index)]);
}

void CSlowa::PlayPackageSound(const SPaczka& package) {
    // Returns at once while the sound plays on.
    plat::sndPlaySound(package.SoundFile, plat::SND_ASYNC);
}

void CSlowa::PlayPackageSoundWait(const SPaczka& package) {
    // Returns only when the sound has ended, so the caller is held up for its length.
    plat::sndPlaySound(package.SoundFile, plat::SND_SYNC);
}
