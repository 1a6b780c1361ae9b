#include "engine/folder_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

bool write_all(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A temporary file made here and now, never one found in place: whatever
// lies at the usual name (a file left by a kill, a planted link, a folder)
// is never written through. A file or link there is removed; a folder is
// stepped around with a fresh name. -1 when none can be made.
int open_fresh_temp(const std::filesystem::path& folder, const std::string& name,
                    std::string& temp) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    temp = (folder / ("." + name + ".tmp")).string();
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(temp.c_str(), kFlags, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST || ::unlink(temp.c_str()) != 0) break;
    }
    temp = (folder / ("." + name + ".tmp-XXXXXX")).string();
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd >= 0) ::fchmod(fd, 0644);
    return fd;
}

}  // namespace

FolderStore::FolderStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

bool FolderStore::exists(std::string_view name) const {
    if (!is_plain_name(name)) return false;
    // Anything at the name counts, a folder or a link too: such a file is
    // there but unreadable, and each file's rule for a damaged one applies,
    // never the rule for a missing one.
    struct stat st {};
    return ::lstat((folder_ / std::string(name)).c_str(), &st) == 0;
}

std::optional<std::string> FolderStore::read(std::string_view name) const {
    if (!is_plain_name(name)) return std::nullopt;
    // Only a plain file of the folder is read; a link is not followed out.
    int fd = ::open((folder_ / std::string(name)).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::string bytes;
        char buf[4096];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            if (n == 0) {
                out = std::move(bytes);
                break;
            }
            bytes.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return out;
}

bool FolderStore::write(std::string_view name, std::string_view bytes) {
    if (!is_plain_name(name)) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto target = folder_ / std::string(name);
    std::string temp;
    int fd = open_fresh_temp(folder_, std::string(name), temp);
    if (fd < 0) return false;
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // A rename replaces a link at the target itself, never what it points to.
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable. The new bytes are in place by now, so
    // a folder that cannot be flushed does not undo the write.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool FolderStore::remove(std::string_view name) {
    if (!is_plain_name(name)) return false;
    // unlink takes a link away, not its target, and leaves a folder alone.
    const auto path = folder_ / std::string(name);
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace engine
