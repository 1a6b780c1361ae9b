/*
 * Loads a dictd dictionary into memory and looks up entries by headword. The constructor turns
 * each index line into an offset and length under its lower-case headword, then unpacks the whole
 * text. Lookups cut views out of that text, so they stay valid only while the DictdFile lives and
 * keeps its text.
 */
#include "tools/common/dictd_file.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace tools {
namespace {

// Bytes outside A to Z, including those of UTF-8 letters, pass through unchanged.
std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace

std::size_t decode_dictd_number(std::string_view digits) {
    std::size_t n = 0;
    for (char c : digits) {
        int v = -1;
        if (c >= 'A' && c <= 'Z') {
            v = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            v = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            v = c - '0' + 52;
        } else if (c == '+') {
            v = 62;
        } else if (c == '/') {
            v = 63;
        } else {
            throw std::invalid_argument("not a dictd number: " + std::string(digits));
        }
        // Each digit shifts the earlier ones up by 64: "BA" is 1 * 64 + 0 = 64. No digits at all
        // give 0.
        n = n * 64 + static_cast<std::size_t>(v);
    }
    return n;
}

DictdFile::DictdFile(const std::string& index_path, const std::string& dict_dz_path) {
    std::ifstream index(index_path);
    if (!index) {
        throw std::runtime_error("cannot open " + index_path);
    }
    std::string line;
    while (std::getline(index, line)) {
        auto tab1 = line.find('\t');
        auto tab2 = line.find('\t', tab1 + 1);
        // Lines without two tabs are skipped, but a bad number in a full line throws from
        // decode_dictd_number.
        if (tab1 == std::string::npos || tab2 == std::string::npos) {
            continue;
        }
        Span span{decode_dictd_number(std::string_view(line).substr(tab1 + 1, tab2 - tab1 - 1)),
                  decode_dictd_number(std::string_view(line).substr(tab2 + 1))};
        // A headword may occur on several index lines; its spans keep their order.
        entries_[lower_ascii(std::string_view(line).substr(0, tab1))].push_back(span);
    }
    // dictzip files are gzip files with an index for random access; reading
    // the whole text once is simpler and takes a few tens of milliseconds.
    gzFile file = gzopen(dict_dz_path.c_str(), "rb");
    if (file == nullptr) {
        throw std::runtime_error("cannot open " + dict_dz_path);
    }
    char buffer[1 << 16];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0) {
        text_.append(buffer, static_cast<std::size_t>(got));
    }
    gzclose(file);
    // gzread returns 0 at the end and a negative number on error, so got still tells them apart
    // after the loop.
    if (got < 0 || entries_.empty()) {
        throw std::runtime_error("cannot read the dictionary " + dict_dz_path);
    }
}

// The headword is not folded here, so one with ASCII capitals finds nothing.
std::vector<std::string_view> DictdFile::entries(const std::string& headword) const {
    std::vector<std::string_view> found;
    auto it = entries_.find(headword);
    if (it == entries_.end()) {
        return found;
    }
    for (const Span& span : it->second) {
        // An index written for another text may point past this one.
        if (span.offset < text_.size()) {
            // substr shortens a span that runs past the end of the text.
            found.push_back(std::string_view(text_).substr(span.offset, span.length));
        }
    }
    return found;
}

}  // namespace tools
