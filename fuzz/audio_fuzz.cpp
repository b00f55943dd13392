// The clip header reader on any bytes: a clip it accepts has a rate, channels and a
// finite, positive length.
#include <cmath>
#include <cstdlib>

#include "fuzz_setup.h"
#include "platform/audio/audio_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::SetUpOnce();
    pw::AudioClip clip;
    if (!pw::ReadAudioInfo(pw::fuzz::Text(data, size), clip)) return 0;
    if (pw::ClipFault(clip)) return 0;
    if (clip.frequency <= 0 || clip.channels <= 0 || !(clip.length > 0) ||
        !std::isfinite(clip.length))
        std::abort();
    return 0;
}
