/*
 * Reads PNG files into RGBA8 pixels and writes such pixels back, through libpng's simplified
 * png_image interface. Both functions fill a png_image, ask for PNG_FORMAT_RGBA and report failure
 * by returning false with a message, which a caller may decline by passing a null error.
 */
#include "platform/backend/png_io.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <string>

namespace pw::backend {

namespace {
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;
}  // namespace

bool ReadPng(const std::string& file, RgbaImage& out, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        if (error) *error = image.message;
        return false;
    }
    // The header alone decides the allocation: refuse sizes no texture of the game has.
    if (image.width > kMaxPngSide || image.height > kMaxPngSide) {
        if (error)
            *error = "image of " + std::to_string(image.width) + "x" +
                     std::to_string(image.height) + " pixels is larger than " +
                     std::to_string(kMaxPngSide) + " on a side";
        png_image_free(&image);
        return false;
    }
    // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer from it: 2 x 3
    // pixels need 24 bytes. libpng converts palette, grey or 16-bit files to it while decoding.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool WritePng(const std::string& file, const RgbaImage& in, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(in.width);
    image.height = static_cast<png_uint_32>(in.height);
    image.format = PNG_FORMAT_RGBA;
    File f(std::fopen(file.c_str(), "wb"));
    if (!f) {
        if (error) *error = "cannot open the file for writing";
        return false;
    }
    // A row stride of 0 means tightly packed rows, so pixels must hold width x height x 4 bytes.
    if (!png_image_write_to_stdio(&image, f.get(), 0, in.pixels.data(), 0, nullptr)) {
        if (error) *error = image.message;
        return false;
    }
    // stdio may still hold bytes here, and FileCloser drops the result of fclose, so a full disk
    // has to show up in this flush.
    if (std::fflush(f.get()) != 0) {
        if (error) *error = "write failed";
        return false;
    }
    return true;
}

}  // namespace pw::backend
