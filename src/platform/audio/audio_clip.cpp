/*
 * Finds audio files and reads their sample rate, channel count and length from the headers,
 * without decoding samples. Scene data enters through ReadField, which checks that the file exists
 * and then calls AudioClip::Load. On a cache miss, Load reads the bytes, tries the WAV and Ogg
 * readers, and lets ClipFault refuse clips that cannot play. The readers let some bad values
 * through on purpose, so that ClipFault can name the fault in the log.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/log/log.h"
#include "platform/resources/resource_cache.h"
#include "platform/resources/resources.h"
#include "platform/scene/data_node.h"
#include "platform/scene/engine.h"
#include "platform/scene/load_context.h"

namespace pw {

namespace {
// The caller must make sure four bytes exist at `at`. The uint8_t casts stop bytes above 0x7F from
// being sign-extended: 44 AC 00 00 gives 44100.
uint32_t Le32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) |
           (uint32_t(uint8_t(b[at + 2])) << 16) | (uint32_t(uint8_t(b[at + 3])) << 24);
}
uint16_t Le16(std::string_view b, size_t at) {
    return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}

bool ReadWav(std::string_view b, AudioClip& out) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    // Walks the chunks, each an id of four bytes, a size of four bytes and then the body. The loop
    // condition keeps both header reads inside the file.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = Le32(b, at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            out.channels = Le16(b, body + 2);
            out.frequency = static_cast<int>(Le32(b, body + 4));
            byteRate = Le32(b, body + 8);
            haveFormat = true;
        } else if (id == "data") {
            // Without a preceding format chunk there is no byte rate to turn the data size into
            // seconds.
            if (!haveFormat) return false;
            // A truncated file plays what it holds; ClipFault judges rate and length.
            const size_t held = std::min<size_t>(size, b.size() - body);
            // 441000 bytes at 176400 bytes per second make 2.5 seconds. A zero byte rate gives
            // length 0, which ClipFault then refuses.
            out.length = byteRate ? static_cast<float>(double(held) / byteRate) : 0.0f;
            return true;
        }
        // Chunks are padded to an even size: one at 12 with 5 body bytes is followed by the next
        // at 26, not 25.
        at = body + size + (size & 1);
    }
    return false;
}

// Ogg Vorbis: the rate from the identification header, the length from the granule
// position (samples) of the last page.
bool ReadOgg(std::string_view b, AudioClip& out) {
    if (b.size() < 58 || b.substr(0, 4) != "OggS") return false;
    const size_t id = b.find("\x01vorbis");
    if (id == std::string_view::npos || id + 16 > b.size()) return false;
    // Offsets count from the packet type byte: seven bytes of signature, four of version, then the
    // channel count and the rate.
    out.channels = uint8_t(b[id + 11]);
    out.frequency = static_cast<int>(Le32(b, id + 12));
    if (out.frequency <= 0) return true;  // a bad rate, for ClipFault to name
    // Searching backwards finds the last page, whose granule position is the total sample count:
    // 441000 at 44100 Hz is 10 seconds.
    const size_t last = b.rfind("OggS");
    if (last == std::string_view::npos || last + 14 > b.size()) return false;
    const uint64_t granule = uint64_t(Le32(b, last + 6)) | (uint64_t(Le32(b, last + 10)) << 32);
    out.length = static_cast<float>(double(granule) / out.frequency);
    return true;
}
}  // namespace

std::optional<std::string> ClipFault(const AudioClip& clip) {
    // Header rates are unsigned, so a huge one can turn negative in the int and is caught here.
    if (clip.frequency <= 0 || clip.frequency > kMaxClipFrequency)
        return "has a bad sample rate " + std::to_string(clip.frequency);
    if (clip.channels <= 0) return "has no channels";
    // Written as a negation so that NaN is refused as well.
    if (!(clip.length > 0) || !std::isfinite(clip.length)) return "holds no samples";
    return std::nullopt;
}

std::optional<std::string> LocateClip(std::string_view path) {
    // The path as given wins over a file of the same name under audio/.
    if (auto file = Resources::Locate(path)) return file;
    return Resources::Locate("audio/" + std::string(path));
}

bool ReadAudioInfo(std::string_view bytes, AudioClip& out) {
    return ReadWav(bytes, out) || ReadOgg(bytes, out);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    return ResourceCache<AudioClip>::GetOrLoad(path, [](const std::string& p) -> AudioClipPtr {
        auto file = LocateClip(p);
        if (!file) {
            Log::Error("Audio clip not found: " + p);
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        clip->path = p;
        clip->file = *file;
        auto bytes = Resources::ReadFile(*file);
        if (!bytes || !ReadAudioInfo(*bytes, *clip)) {
            Log::Error("Audio clip " + p + " is not a readable WAV or Ogg Vorbis file");
            return nullptr;
        }
        if (auto fault = ClipFault(*clip)) {
            Log::Error("Audio clip " + p + " " + *fault);
            return nullptr;
        }
        return clip;
    });
}

void ReadField(const DataNode& n, AudioClipPtr& out, LoadContext& ctx) {
    if (n.kind() == DataNode::Kind::Null) {
        out.reset();
        return;
    }
    AssetPath path;
    ReadField(n, path, ctx);
    // An empty path leaves the field as it was, whereas an explicit null clears it.
    if (path.empty()) return;
    // Checked before loading, so that a missing file is reported as missing rather than
    // unreadable, and the old clip stays in place.
    if (!LocateClip(path.path)) {
        ctx.Error(n, "audio clip '" + path.path + "' not found");
        return;
    }
    out = AudioClip::Load(path.path);
    if (!out) ctx.Error(n, "audio clip '" + path.path + "' is not a readable WAV or Ogg file");
}

}  // namespace pw
