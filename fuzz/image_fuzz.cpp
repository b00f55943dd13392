// Image files on any bytes: the size read from the header, and the frontend's decoder on
// the same bytes as a file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz_setup.h"
#include "platform/backend/png_io.h"
#include "platform/render/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::SetUpOnce();
    int width = 0, height = 0;
    if (pw::ReadPngSize(pw::fuzz::Text(data, size), width, height) && (width <= 0 || height <= 0))
        std::abort();
    static const std::string file = (std::filesystem::temp_directory_path() /
                                     ("pw_fuzz_image_" + std::to_string(::getpid()) + ".png"))
                                        .string();
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
        pw::backend::RgbaImage image;
        std::string error;
        if (pw::backend::ReadPng(file, image, &error) &&
            image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
            std::abort();
    }
    return 0;
}
