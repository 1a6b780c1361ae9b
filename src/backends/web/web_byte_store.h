#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/byte_store.h"

namespace web {

// The game's files in the browser's localStorage, one entry per file. A
// setItem replaces one entry whole and is done before it returns, so a reload
// or a killed tab finds each file as it was before a write or after it.
//
// Where the browser refuses (private mode, no storage, quota), the write
// says so, the page shows its banner once, and the new content is kept in
// memory for the rest of the visit, so the game plays on with what it has.
class WebByteStore : public engine::ByteStore {
  public:
    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;

  private:
    void failed();
    // Files whose last change the browser refused: their content for this
    // visit, or nothing for a removal.
    std::map<std::string, std::optional<std::string>, std::less<>> unsaved_;
    bool told_ = false;
};

}  // namespace web
