#include "core/save/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pw {
namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Closes a descriptor on every path out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and answers errno, or 0.
    int Close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::string TempPathFor(const std::string& path) {
    return path + ".tmp";
}

FileResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                               const AtomicWriteOptions& options) {
    const std::string temp = TempPathFor(path);
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0) return {false, "cannot create " + temp + ": " + ErrnoText(errno)};

    auto fail = [&](std::string reason) {
        ::unlink(temp.c_str());
        return FileResult{false, std::move(reason)};
    };
    if (options.stopAfterBytes) {
        const std::size_t written = std::min(*options.stopAfterBytes, bytes.size());
        WriteAll(fd.get(), bytes.data(), written);
        return {false, "interrupted after " + std::to_string(written) + " bytes"};
    }
    if (int error = WriteAll(fd.get(), bytes.data(), bytes.size())) {
        return fail("cannot write " + temp + ": " + ErrnoText(error));
    }
    if (options.sync && ::fsync(fd.get()) != 0) {
        return fail("cannot sync " + temp + ": " + ErrnoText(errno));
    }
    // Delayed write errors (storage full on a network or flash file system) show up here.
    if (int error = fd.Close()) return fail("cannot close " + temp + ": " + ErrnoText(error));
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        return fail("cannot replace " + path + ": " + ErrnoText(errno));
    }
    if (options.sync) {
        // Makes the rename itself durable; the new content is already in place, so a
        // failure here is no reason to report the save as failed.
        Fd folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() >= 0) ::fsync(folder.get());
    }
    return {true, {}};
}

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    // Non-blocking, so that a FIFO or a device in the file's place cannot hold the open.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        result.missing = errno == ENOENT;
        result.reason = ErrnoText(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.reason = ErrnoText(errno);
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.reason = "it is a folder";
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.reason = "it is not a regular file";
        return result;
    }
    // Read at most one byte past the limit, whatever the size says: files can grow.
    std::vector<std::uint8_t> bytes(std::min<std::size_t>(
        maxBytes + 1, info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096));
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > maxBytes) break;
            bytes.resize(std::min(maxBytes + 1, size * 2));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + size, bytes.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.reason = ErrnoText(errno);
            return result;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    if (size > maxBytes) {
        result.reason = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    bytes.resize(size);
    result.ok = true;
    result.bytes = std::move(bytes);
    return result;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace pw
