#pragma once
// The data folder being written: one place that knows its sub-folders and file formats.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Paint.h"

namespace mkdata {

inline const std::string kSpec = "Intf/Spec/";
inline const std::string kSmallWords = "Sio/";
inline const std::string kBigWords = "Bio/";
inline const std::string kWordSounds = "Smd/";
inline const std::string kFeedbackSounds = "Intf/Smd/";
inline const std::string kLibrary = "Lib/";

// Opaque pictures are JPEG-compressed a little; masks and pictures drawn through masks are
// kept at full quality, so that their white and black stay white and black.
constexpr int kOpaqueQuality = 92;
constexpr int kExactQuality = 100;

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    void Jpeg(const std::string& relative, const Surface& picture, int quality = kOpaqueQuality) const;
    void Bmp(const std::string& relative, const Surface& picture) const;
    // A named picture of the picture library.
    void Library(const std::string& name, const Surface& picture) const;
    void Sound(const std::string& relative, const std::vector<uint8_t>& wave) const;

private:
    std::filesystem::path root_;
};

}  // namespace mkdata
