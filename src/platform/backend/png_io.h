#pragma once
// PNG files for textures and screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace pw::backend {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // RGBA8, top row first
};

// The longest side of an image ReadPng decodes.
inline constexpr unsigned kMaxPngSide = 8192;

// Any PNG as RGBA8; false (with `error`) when it cannot be read or is larger than
// kMaxPngSide on a side.
bool ReadPng(const std::string& file, RgbaImage& out, std::string* error);
// RGBA8 rows, top row first; false (with `error`) when it cannot be written.
bool WritePng(const std::string& file, const RgbaImage& image, std::string* error);

}  // namespace pw::backend
