// A PNG header decides how much the decoder allocates: a hostile size is refused before.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/png_io.h"

namespace pw {
namespace {

// Highest byte first, the reverse of WAV: 8193 is 0x2001 and becomes 00 00 20 01.
std::string BigEndian(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16 & 255), char(v >> 8 & 255), char(v & 255)};
}

// The CRC-32 that PNG uses, worked out bit by bit. It covers a chunk's type and data but not its
// length, so callers pass both joined.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

// 8193 is one past the limit, and 1x900000 has few pixels for its height, so each side must be
// checked, not just the area. The image data is empty and could not decode either; the error text
// shows that the size was the reason.
TEST(PngSizeLimit, AHeaderBeyondTheLimitIsRefusedBeforeDecoding) {
    const auto file = std::filesystem::temp_directory_path() / "pw_png_limit.png";
    for (auto [w, h] :
         {std::pair{100000u, 100000u}, std::pair{8193u, 1u}, std::pair{1u, 900000u}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const std::string header =
            "IHDR" + BigEndian(w) + BigEndian(h) + std::string("\x08\x06\x00\x00\x00", 5);
        std::ofstream(file, std::ios::binary)
            << std::string("\x89PNG\r\n\x1a\n", 8) << BigEndian(13) << header
            << BigEndian(Crc32(header)) << BigEndian(0) << "IDAT" << BigEndian(Crc32("IDAT"))
            << BigEndian(0) << "IEND" << BigEndian(Crc32("IEND"));
        backend::RgbaImage image;
        std::string error;
        EXPECT_FALSE(backend::ReadPng(file.string(), image, &error));
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_NE(error.find("larger than 8192 on a side"), std::string::npos) << error;
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace pw
