#pragma once
// Audio clips by resource path ("Sounds_UI/coins_get_10"): a WAV or Ogg Vorbis file whose
// length is read here from its headers; the frontend's backend decodes the samples.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/field_codec.h"

namespace pw {

struct AudioClip {
    std::string path;  // resource path
    std::string file;  // the file behind it
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;

    // Shared per engine; nullptr (with an error logged) when missing or not a readable
    // WAV or Ogg Vorbis file.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// The file of a clip: the path under the assets folder, else under its audio/ folder
// ("Sounds_UI/coins_get_10" is assets/audio/Sounds_UI/coins_get_10.wav).
std::optional<std::string> LocateClip(std::string_view path);

// Length, rate and channels from a file's bytes; false when it is neither format.
bool ReadAudioInfo(std::string_view bytes, AudioClip& out);

// The highest sample rate a clip may declare.
inline constexpr int kMaxClipFrequency = 384000;
// Why a clip read from its headers cannot play ("holds no samples", "has a bad sample rate
// -44100"), or nothing when it can.
std::optional<std::string> ClipFault(const AudioClip& clip);

// Scene data names a clip as {"asset": "Music/track1"} (or a plain string).
void ReadField(const DataNode& n, AudioClipPtr& out, LoadContext& ctx);

}  // namespace pw
