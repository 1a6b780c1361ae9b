#pragma once

#include <optional>
#include <string>

#include "engine/byte_store.h"

namespace web {

// The game's files in the browser's IndexedDB, one record a file, through
// library_storage.js. All of them are read into the page's memory before the
// game starts, so reads here are synchronous; a change is in memory at once
// and committed to the disk right away, each transaction whole or not at all.
//
// Where the browser refuses (no storage, private mode, a full quota), the
// page's memory is the store for the rest of the session and the page says
// that progress will not be kept: the game plays on as on a fresh machine.
class WebByteStore : public engine::ByteStore {
  public:
    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;
};

}  // namespace web
