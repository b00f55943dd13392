/*
 * Keeps the player's consent answer on disk as one of three fixed phrases. Write picks the phrase,
 * puts it in a temporary file and renames that over the real one; Read compares the trimmed text
 * with the same constants and takes anything else for no answer.
 */
#include "platform/sdk/consent_memory.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/log/log.h"

namespace pw {
namespace {

// These phrases are the file format: after a change to one, files already holding it read as
// damaged.
constexpr const char* kAgreedPersonalised = "agreed personalised";
constexpr const char* kAgreedPlain = "agreed non-personalised";
constexpr const char* kWithdrawn = "withdrawn";

}  // namespace

StoredConsent ConsentMemory::Read() const {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return {};
    std::ifstream in(path_, std::ios::binary);
    if (!std::filesystem::is_regular_file(path_, ec) || !in) {
        Log::Error("[Consent] Could not read the stored consent answer " + path_ +
                   "; consent will be asked again");
        return {};
    }
    // A line is all it holds: anything longer is not ours.
    std::string line(64, '\0');
    in.read(line.data(), static_cast<std::streamsize>(line.size()));
    // A stored "withdrawn" with its newline gives a count of 10, trimmed to 9 below; an empty file
    // leaves an empty line, which matches no phrase.
    line.resize(static_cast<size_t>(in.gcount()));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    if (line == kAgreedPersonalised) return {true, true};
    if (line == kAgreedPlain) return {true, false};
    // The same result as no file, so a caller cannot tell a withdrawn answer from one never given.
    if (line == kWithdrawn) return {};
    Log::Error("[Consent] The stored consent answer " + path_ +
               " is damaged; consent will be asked again");
    return {};
}

bool ConsentMemory::Write(const StoredConsent& answer) const {
    const std::string line = !answer.agreed        ? kWithdrawn
                             : answer.personalised ? kAgreedPersonalised
                                                   : kAgreedPlain;
    const std::string temp = path_ + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << line << '\n';
        // Flushing before the check lets a failed disk write show in the stream state while the
        // old answer is still in place.
        out.flush();
        if (!out) {
            Log::Error("[Consent] Could not store the consent answer in " + path_);
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // The block above has closed the stream; Windows does not rename a file that is still open for
    // writing this way.
    std::error_code ec;
    std::filesystem::rename(temp, path_, ec);
    if (ec) {
        Log::Error("[Consent] Could not store the consent answer in " + path_ + ": " +
                   ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace pw
