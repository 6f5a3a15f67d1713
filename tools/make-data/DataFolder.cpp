/*
 * Puts finished pictures and sounds under one root folder. The constructor makes the sub-folders,
 * parents included, before a writer can run; each writer then encodes in memory and passes on the
 * whole file at once.
 */
#include "DataFolder.h"

#include "platform/gfx/ImageCodecs.h"

namespace mkdata {

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {
    for (const std::string& folder : {kSpec, kSmallWords, kBigWords, kWordSounds, kFeedbackSounds, kLibrary}) {
        std::filesystem::create_directories(root_ / folder);
    }
}

void DataFolder::Jpeg(const std::string& relative, const Surface& picture, int quality) const {
    plat::WriteWholeFile((root_ / relative).string(), plat::EncodeJpeg(picture, quality));
}

void DataFolder::Bmp(const std::string& relative, const Surface& picture) const {
    plat::WriteWholeFile((root_ / relative).string(), plat::EncodeBmp(picture));
}

void DataFolder::Library(const std::string& name, const Surface& picture) const {
    // The folder constant already ends in a slash, so "S_CHBUT_D" becomes "Lib/S_CHBUT_D.xbi".
    Bmp(kLibrary + name + ".xbi", picture);
}

void DataFolder::Sound(const std::string& relative, const std::vector<uint8_t>& wave) const {
    plat::WriteWholeFile((root_ / relative).string(), wave);
}

}  // namespace mkdata
