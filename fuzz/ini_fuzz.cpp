// The language file reader on any bytes: sections with their keys, or an error.
#include "fuzz_setup.h"
#include "platform/resources/ini_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::SetUpOnce();
    const pw::IniParseResult r = pw::ParseIni(pw::fuzz::Text(data, size));
    if (r.error) {
        (void)r.error->Describe();
        return 0;
    }
    (void)r.file.Find("Menu", "Play");
    (void)r.file.HasSection("Menu");
    return 0;
}
