#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pw {

struct AtomicWriteOptions {
    // Flush the temp file to the storage before the rename, and the folder after it. Off
    // only where losing the last write on power loss is acceptable (benchmarks).
    bool sync = true;
    // Tests: stop as a crash would after this many bytes of the temp file, leaving it behind.
    std::optional<std::size_t> stopAfterBytes;
};

struct FileResult {
    bool ok = false;
    std::string reason;  // when not ok
};

// The temp file a write of `path` goes through.
std::string TempPathFor(const std::string& path);

// Writes the bytes to the temp file beside `path`, syncs it and renames it over `path`, so
// `path` holds either its old content or the new one, never a mix. On failure the temp
// file is removed and `path` is untouched.
FileResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                               const AtomicWriteOptions& options = {});

struct FileRead {
    bool ok = false;
    bool missing = false;  // no file at the path
    std::vector<std::uint8_t> bytes;
    std::string reason;  // when not ok
};

// Reads a whole regular file of at most `maxBytes`.
FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Whether a file (anything but a folder) exists at the path.
bool FileExists(const std::string& path);

}  // namespace pw
