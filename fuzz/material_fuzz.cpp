// The material file reader on any bytes: a material or an error.
#include <cstdlib>

#include "fuzz_setup.h"
#include "platform/render/material.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::SetUpOnce();
    std::string error;
    const auto material = pw::Material::Parse(pw::fuzz::Text(data, size), &error);
    if (!material && error.empty()) std::abort();  // a refusal always says why
    return 0;
}
