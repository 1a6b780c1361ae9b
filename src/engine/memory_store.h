#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/byte_store.h"

namespace engine {

// Files in memory, for tests: no folder to make or clean up. It can be made
// to fail every change, as a full or missing store does.
class MemoryStore : public ByteStore {
  public:
    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;

    // While failing, writes and removals change nothing and return false.
    void set_failing(bool failing) { failing_ = failing; }
    // Asked before each change (a write or a removal), with the number of
    // changes asked for before it and the file's name: true makes it fail.
    // A store that runs out of room, or a process killed after a given write.
    using Refusal = std::function<bool(std::size_t change, std::string_view name)>;
    void set_refusal(Refusal refusal) { refusal_ = std::move(refusal); }
    std::size_t changes() const { return changes_; }
    const std::map<std::string, std::string, std::less<>>& files() const { return files_; }

  private:
    std::map<std::string, std::string, std::less<>> files_;
    bool failing_ = false;
    Refusal refusal_;
    std::size_t changes_ = 0;

    bool refused(std::string_view name);
};

}  // namespace engine
