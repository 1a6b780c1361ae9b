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
    const std::map<std::string, std::string, std::less<>>& files() const { return files_; }

  private:
    std::map<std::string, std::string, std::less<>> files_;
    bool failing_ = false;
};

}  // namespace engine
