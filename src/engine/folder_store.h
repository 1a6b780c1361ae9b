#pragma once

#include <filesystem>

#include "engine/byte_store.h"

namespace engine {

// Files in one folder of the file system, made if missing. Every write goes
// to a hidden file made new beside the target (never one found there, never
// through a link), is flushed to disk and then renamed over it, and the
// folder is flushed too, so the rename itself survives a power cut. Reads
// take plain files only, never following a link. Names that are not plain
// are refused.
class FolderStore : public ByteStore {
  public:
    explicit FolderStore(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;

  private:
    std::filesystem::path folder_;
};

}  // namespace engine
