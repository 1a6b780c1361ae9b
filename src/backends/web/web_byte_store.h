#pragma once

#include <optional>
#include <string>

#include "engine/byte_store.h"

namespace web {

// The game's files in the browser's localStorage, one entry per file. A
// setItem replaces one entry whole and is done before it returns, so a reload
// or a killed tab finds each file as it was before a write or after it.
//
// Where the browser refuses (private mode, no storage, quota), the change
// is not made and says so, as with any store that fails, and the page shows
// its banner once; the game plays on with what the browser did keep.
class WebByteStore : public engine::ByteStore {
  public:
    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;

  private:
    void failed();
    bool told_ = false;
};

}  // namespace web
