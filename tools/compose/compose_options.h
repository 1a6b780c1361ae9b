#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

// What crossword_compose was asked for (tools/README.md has every option).
struct ComposeOptions {
    int number = 0;
    std::vector<std::string> word_files;
    std::string themes_file;
    std::string theme;
    std::string title;
    std::string level;
    std::string band;
    bool keep_shape = false;
    std::vector<std::string> fill_themes;
    bool fill_any = false;
    int width = 0;  // 0: the catalogue table's
    int height = 0;
    int min_words = 0;  // 0: the usual counts for the size
    int max_words = 0;
    int across = -1;  // -1: the catalogue table's
    int down = -1;
    std::vector<std::string> exclude_files;
    std::vector<std::string> pool_files;
    std::string write_pool_file;
    std::string catalogue_dir;
    bool use_catalogue = true;
    std::uint32_t seed = 0;
    int attempts = 12;
    int beam_width = 40;
    int polish = -1;  // -1: the composer's own
    std::string out_dir;
    bool to_stdout = false;
    std::string forms_file;
};

// A command line the composer cannot act on; main prints it with the usage
// and exits 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What was asked, with every default filled in: files under source_dir, the
// level and band of the puzzle's number, the seed from the number. Exits the
// process with 0 after printing the help when asked for it.
ComposeOptions parse_compose_options(int argc, char** argv, const std::string& source_dir);

}  // namespace tools
