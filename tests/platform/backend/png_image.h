#pragma once
// Reading the game's screenshots back in tests.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace pw {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first
    // Screen point (origin bottom left) to a pixel.
    Color At(Vector2 screen) const {
        const int x = static_cast<int>(screen.x), y = height - 1 - static_cast<int>(screen.y);
        const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

inline bool ReadPng(const std::string& file, Image& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

}  // namespace pw
