#include "engine/folder_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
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

}  // namespace

FolderStore::FolderStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

bool FolderStore::exists(std::string_view name) const {
    if (!is_plain_name(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(folder_ / std::string(name), ec);
}

std::optional<std::string> FolderStore::read(std::string_view name) const {
    if (!exists(name)) return std::nullopt;
    std::ifstream in(folder_ / std::string(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

bool FolderStore::write(std::string_view name, std::string_view bytes) {
    if (!is_plain_name(name)) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto target = folder_ / std::string(name);
    const auto temp = folder_ / ("." + std::string(name) + ".tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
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
    std::error_code ec;
    std::filesystem::remove(folder_ / std::string(name), ec);
    return !ec;
}

}  // namespace engine
