/*
 * Turns puzzle definitions and the word list into one string of bytes, and reads single puzzles or
 * the word list back from it. pack_data writes a header, then each definition behind its number
 * and length, then the word list; the PackedData constructor follows those lengths to note where
 * things start, and definition() and words() decode on request. A clue slot can point into the
 * word list, so definition() goes through word(), which needs the column index that index_words()
 * builds once. Fields carry no tags: each write function and its read counterpart must handle the
 * same fields in the same order.
 */
#include "game/catalogue/packed_data.h"

#include <cmath>

#include "engine/utf8.h"
#include "game/catalogue/packed_bytes.h"
#include "game/words/learner_form.h"

namespace game {
namespace {

// Each letter is written as a number, and being ASCII takes a single byte.
constexpr std::string_view kMagic = "CWPK";
constexpr std::uint64_t kVersion = 1;

// The values of these enums and of ListBit are stored in the data, so renumbering one makes packed
// bytes read differently and calls for a new kVersion.
enum class GridKind : std::uint64_t { AutoFill = 0, Blanks = 1, Layout = 2 };
enum class FormKind : std::uint64_t { Word = 0, Marked = 1, Text = 2 };

// Which of a definition's learner lists it has: each present one runs
// parallel to its clue list.
enum ListBit : std::uint64_t { kForms = 1, kNotes = 2, kExamples = 4, kExamplesEn = 8 };

// A form is its word with some е read as ё and stress marks after some
// letters: the letters' places are all it takes.
std::string marked_form(std::string_view word, const std::vector<std::uint64_t>& yo,
                        const std::vector<std::uint64_t>& marks) {
    // Places count characters of the word from 0, not bytes. With the word "елка" and yo {0} the
    // result is "ёлка"; with "вода" and marks {3} a stress mark follows the last letter.
    std::string out;
    std::uint64_t letter = 0;
    auto has = [](const std::vector<std::uint64_t>& v, std::uint64_t i) {
        for (std::uint64_t x : v)
            if (x == i) return true;
        return false;
    };
    utf8::for_each_char(word, [&](std::string_view c) {
        // A place in yo whose letter is not е or Е changes nothing, so a ё that the word already
        // has passes through unchanged.
        if (has(yo, letter) && c == "е")
            out += "ё";
        else if (has(yo, letter) && c == "Е")
            out += "Ё";
        else
            out += c;
        // A place listed twice adds two marks, which lets a form with a doubled mark come back
        // exactly.
        for (std::uint64_t m : marks)
            if (m == letter) out += STRESS_MARK;
        ++letter;
    });
    return out;
}

// Picks the shortest description that gives the form back: the word itself, then places, then the
// full text. For the word "елка" and the form "ёлка" it writes the numbers 1 1 0 0: Marked, one ё,
// at place 0, no stress marks.
void write_form(ByteWriter& w, std::string_view word, std::string_view form) {
    if (form == word) {
        w.number(static_cast<std::uint64_t>(FormKind::Word));
        return;
    }
    std::vector<std::uint64_t> yo, marks;
    std::uint64_t letter = 0;
    bool leading_mark = false;  // one with no letter to follow
    utf8::for_each_char(form, [&](std::string_view c) {
        if (c == STRESS_MARK) {
            if (letter == 0) leading_mark = true;
            // The mark belongs to the letter just counted. Before the first letter this wraps
            // round to a huge number, which is never written because leading_mark sends the form
            // to Text.
            marks.push_back(letter - 1);
            return;
        }
        if (c == "ё" || c == "Ё") yo.push_back(letter);
        ++letter;
    });
    // The places are tried out before they are trusted: a form that differs from its word in some
    // other way, such as another letter or capital, is not rebuilt equal and goes out as text.
    if (!leading_mark && marked_form(word, yo, marks) == form) {
        w.number(static_cast<std::uint64_t>(FormKind::Marked));
        w.number(yo.size());
        for (auto i : yo)
            w.number(i);
        w.number(marks.size());
        for (auto i : marks)
            w.number(i);
    } else {
        w.number(static_cast<std::uint64_t>(FormKind::Text));
        w.text(form);
    }
}

// Needs the same word that write_form was given, since the Word and Marked kinds hold only
// differences from it. On a reader that has failed the kind comes back as 0, which is Word, so the
// result means nothing until the caller has checked failed().
std::string read_form(ByteReader& r, std::string_view word) {
    switch (static_cast<FormKind>(r.number())) {
        case FormKind::Word:
            return std::string(word);
        case FormKind::Marked: {
            // count() limits both sizes to the bytes left, so a damaged count cannot ask for a
            // huge vector.
            std::vector<std::uint64_t> yo(r.count()), marks;
            for (auto& i : yo)
                i = r.number();
            marks.resize(r.count());
            for (auto& i : marks)
                i = r.number();
            return marked_form(word, yo, marks);
        }
        case FormKind::Text:
            return std::string(r.text());
    }
    r.text();  // an unknown kind: read on into a failure rather than guess
    return {};
}

// The word list is kept a column at a time (answers, glosses, notes, then
// each entry's band and form), each entry with its length: like texts lie
// together, which is what compression is good at, and indexing skips over
// them.
enum WordColumn { kAnswer = 0, kGloss, kNote, kCode, kWordColumns };

// Band and form are wrapped into one text, so that this column has the same length-and-bytes shape
// as the others and can be indexed without decoding it.
std::string word_code(const LexiconWord& word) {
    ByteWriter w;
    w.number(static_cast<std::uint64_t>(word.band));
    write_form(w, word.learner.word, word.learner.form);
    return w.bytes();
}

// Below a million a float holds every whole number exactly, so going to an integer and back loses
// nothing. A value such as 100.5, an infinity or a NaN is refused.
bool whole(float v) {
    return std::isfinite(v) && v == std::round(v) && std::fabs(v) < 1e6f;
}

// Both coordinates are checked before either is written. On false the caller must give up the
// whole definition, since the position is missing from the bytes.
bool write_position(ByteWriter& w, LayoutPosition p) {
    if (!whole(p.x) || !whole(p.y)) return false;
    w.signed_number(static_cast<std::int64_t>(p.x));
    w.signed_number(static_cast<std::int64_t>(p.y));
    return true;
}

LayoutPosition read_position(ByteReader& r) {
    float x = static_cast<float>(r.signed_number());
    return {x, static_cast<float>(r.signed_number())};
}

void write_point(ByteWriter& w, GridPoint p) {
    w.signed_number(p.x);
    w.signed_number(p.y);
}

GridPoint read_point(ByteReader& r) {
    int x = r.small();
    return {x, r.small()};
}

void write_placed(ByteWriter& w, const std::vector<PlacedWord>& words) {
    w.number(words.size());
    for (const PlacedWord& p : words) {
        w.text(p.answer);
        write_point(w, {p.x, p.y});
    }
}

// A placed word takes at least three bytes (a text length, x and y), so the limit that count()
// sets never refuses a list that write_placed wrote.
std::vector<PlacedWord> read_placed(ByteReader& r) {
    std::vector<PlacedWord> words(r.count());
    for (PlacedWord& p : words) {
        p.answer = std::string(r.text());
        GridPoint at = read_point(r);
        p.x = at.x;
        p.y = at.y;
    }
    return words;
}

// Finds the word list's entry that says all that a puzzle's clue slot says.
class WordIndex {
  public:
    // Keeps a reference to the list, which must outlive the index. emplace leaves an existing key
    // alone, so of several entries with the same word only the first can be referred to; a clue
    // that matches a later one is written out in full.
    explicit WordIndex(const std::vector<LexiconWord>& words) : words_(words) {
        for (std::size_t i = 0; i < words.size(); ++i)
            by_answer_.emplace(words[i].learner.word, i);
    }
    // 0 for none, else the entry's index + 1.
    std::uint64_t find(std::string_view answer, const std::string& clue, const std::string* form,
                       const std::string* note) const {
        auto it = by_answer_.find(std::string(answer));
        if (it == by_answer_.end()) return 0;
        const LearnerWord& w = words_[it->second].learner;
        // A null form or note means the definition has no such list. A difference there does not
        // matter, as the reader will not take that field from the entry either.
        if (w.gloss != clue || (form && w.form != *form) || (note && w.note != *note)) return 0;
        // The shift by one keeps 0 free for "written out here": entry 4 is stored as 5, and
        // read_slots takes the one off again.
        return it->second + 1;
    }

  private:
    const std::vector<LexiconWord>& words_;
    std::map<std::string, std::size_t> by_answer_;
};

// References to one direction's lists, used only during the write_slots call. clues sets the
// number of slots; words is empty for a prebuilt grid.
struct Slots {
    const std::vector<std::string>& clues;
    const std::vector<std::string>& forms;
    const std::vector<std::string>& notes;
    const std::vector<PlacedWord>& words;
};

// Writes the slot count, then for each slot a reference, or 0 followed by the clue and whichever
// of form and note the definition has. The answer serves only as the key for the lookup and is not
// written here; write_placed stores the answers of word-list grids.
bool write_slots(ByteWriter& w, const Slots& s, std::uint64_t lists, const WordIndex& index) {
    w.number(s.clues.size());
    for (std::size_t i = 0; i < s.clues.size(); ++i) {
        // Indexing by the clue's place relies on parallel() having found the lists equally long.
        const std::string* form = (lists & kForms) ? &s.forms[i] : nullptr;
        const std::string* note = (lists & kNotes) ? &s.notes[i] : nullptr;
        // The answer: the word list's, or for a prebuilt grid the one its form stands for.
        std::string answer = i < s.words.size() ? s.words[i].answer
                             : form             ? plain_form(*form)
                                                : std::string();
        std::uint64_t ref = index.find(answer, s.clues[i], form, note);
        w.number(ref);
        if (ref == 0) {
            w.text(s.clues[i]);
            if (form) w.text(*form);
            if (note) w.text(*note);
        }
    }
    return true;
}

// The lists that read_slots appends to; the caller passes them empty, so that their sizes
// afterwards are the slot counts.
struct SlotLists {
    std::vector<std::string>& clues;
    std::vector<std::string>& forms;
    std::vector<std::string>& notes;
};

// The lists value must be the one the slots were written with, because it decides how many texts
// follow a 0. Each slot read adds to the clues and to every list present, which keeps them
// parallel.
template <class WordAt>
void read_slots(ByteReader& r, const SlotLists& s, std::uint64_t lists, WordAt&& word_at) {
    std::size_t n = r.count();
    for (std::size_t i = 0; i < n && !r.failed(); ++i) {
        if (std::uint64_t ref = r.number(); ref != 0) {
            std::optional<LexiconWord> w = word_at(ref - 1);
            if (!w) {
                r.text();  // no such entry: fail the read
                r.number();
                return;
            }
            s.clues.push_back(w->learner.gloss);
            if (lists & kForms) s.forms.push_back(w->learner.form);
            if (lists & kNotes) s.notes.push_back(w->learner.note);
        } else {
            s.clues.emplace_back(r.text());
            if (lists & kForms) s.forms.emplace_back(r.text());
            if (lists & kNotes) s.notes.emplace_back(r.text());
        }
    }
}

// The sentences after all the clues: Russian with Russian, English with English.
void write_texts(ByteWriter& w, const std::vector<std::string>& a,
                 const std::vector<std::string>& b) {
    // No counts are written, as the clue counts already give them: with 3 across and 2 down clues,
    // the first three texts are the across ones.
    for (const std::string& t : a)
        w.text(t);
    for (const std::string& t : b)
        w.text(t);
}

// n is the clue count of one direction, so the clues have to be read before this. A failed reader
// ends the loop early.
void read_texts(ByteReader& r, std::size_t n, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < n && !r.failed(); ++i)
        out.emplace_back(r.text());
}

// A bit stands for both directions together, so a list found in only one of them still sets it.
std::uint64_t lists_of(const PuzzleDefinition& d) {
    std::uint64_t lists = 0;
    if (!d.accross_forms.empty() || !d.down_forms.empty()) lists |= kForms;
    if (!d.accross_notes.empty() || !d.down_notes.empty()) lists |= kNotes;
    if (!d.accross_examples.empty() || !d.down_examples.empty()) lists |= kExamples;
    if (!d.accross_examples_en.empty() || !d.down_examples_en.empty()) lists |= kExamplesEn;
    return lists;
}

// Holds each list present to the clue count in both directions. Five across notes with no down
// notes pass only if there are no down clues; otherwise the definition is refused.
bool parallel(const PuzzleDefinition& d, std::uint64_t lists) {
    auto fits = [&](std::uint64_t bit, const std::vector<std::string>& a,
                    const std::vector<std::string>& b) {
        return !(lists & bit) ||
               (a.size() == d.accross_clue_list.size() && b.size() == d.down_clue_list.size());
    };
    return fits(kForms, d.accross_forms, d.down_forms) &&
           fits(kNotes, d.accross_notes, d.down_notes) &&
           fits(kExamples, d.accross_examples, d.down_examples) &&
           fits(kExamplesEn, d.accross_examples_en, d.down_examples_en);
}

// On false the bytes stop in the middle of the layout, so the caller has to throw the body away.
bool write_layout(ByteWriter& w, const GridLayout& layout) {
    w.number(layout.squares.size());
    for (const LayoutSquare& s : layout.squares) {
        if (!write_position(w, s.position)) return false;
        w.text(s.label_text);
        w.text(s.number_text);
        w.signed_number(s.accross_word_number);
        w.signed_number(s.accross_word_index);
        w.signed_number(s.down_word_number);
        w.signed_number(s.down_word_index);
    }
    w.number(layout.blank_positions.size());
    for (LayoutPosition p : layout.blank_positions)
        if (!write_position(w, p)) return false;
    return true;
}

GridLayout read_layout(ByteReader& r) {
    GridLayout layout;
    // A square takes at least eight bytes (two coordinates, two text lengths and four numbers),
    // well over the one byte per item that count() assumes.
    layout.squares.resize(r.count());
    for (LayoutSquare& s : layout.squares) {
        s.position = read_position(r);
        s.label_text = std::string(r.text());
        s.number_text = std::string(r.text());
        s.accross_word_number = r.small();
        s.accross_word_index = r.small();
        s.down_word_number = r.small();
        s.down_word_index = r.small();
    }
    layout.blank_positions.resize(r.count());
    for (LayoutPosition& p : layout.blank_positions)
        p = read_position(r);
    return layout;
}

// Writes one puzzle's body without its number, which pack_data puts in front. On false, error
// holds the reason and the writer holds a partial body that must not be used.
bool write_definition(ByteWriter& w, const PuzzleDefinition& d, const WordIndex& index,
                      std::string& error) {
    const std::uint64_t lists = lists_of(d);
    // Checked before anything is written, because write_slots and write_texts rely on equal
    // lengths and do not look again.
    if (!parallel(d, lists)) {
        error = "a learner list that does not run parallel to its clues";
        return false;
    }
    w.text(d.theme);
    w.signed_number(d.zoom_steps);
    write_point(w, d.grid_position);
    w.number(lists);
    if (d.grid_layout) {
        // The Layout kind has no room for words, blanks or a size, so a definition with both would
        // lose them in packing; it is refused instead.
        if (!d.accross_words.empty() || !d.down_words.empty() || d.blanks || d.auto_fill_size) {
            error = "a prebuilt grid with word lists";
            return false;
        }
        w.number(static_cast<std::uint64_t>(GridKind::Layout));
        if (!write_layout(w, *d.grid_layout)) {
            error = "a layout position that is not a whole number";
            return false;
        }
    } else if (d.blanks.has_value() != d.auto_fill_size.has_value()) {
        // Exactly one of blanks and auto_fill_size is set here, so the kind tells the reader which
        // of the two comes next. Both or neither ends in the error below.
        w.number(static_cast<std::uint64_t>(d.blanks ? GridKind::Blanks : GridKind::AutoFill));
        if (d.blanks) {
            w.number(d.blanks->size());
            for (GridPoint p : *d.blanks)
                write_point(w, p);
        } else {
            write_point(w, {d.auto_fill_size->width, d.auto_fill_size->height});
        }
        write_placed(w, d.accross_words);
        write_placed(w, d.down_words);
    } else {
        error = "a word-list grid without one way to place its blanks";
        return false;
    }
    // The slots come after the grid and after the lists value, which the reader needs before it
    // can take a slot apart.
    write_slots(w, {d.accross_clue_list, d.accross_forms, d.accross_notes, d.accross_words}, lists,
                index);
    write_slots(w, {d.down_clue_list, d.down_forms, d.down_notes, d.down_words}, lists, index);
    if (lists & kExamples) write_texts(w, d.accross_examples, d.down_examples);
    if (lists & kExamplesEn) write_texts(w, d.accross_examples_en, d.down_examples_en);
    return true;
}

}  // namespace

// Stops at the first definition that cannot be packed and puts its puzzle number in front of the
// reason, so error names a single puzzle even if several would fail.
std::optional<std::string> pack_data(const std::vector<PuzzleDefinition>& definitions,
                                     const std::vector<LexiconWord>& words, std::string& error) {
    ByteWriter w;
    for (char c : kMagic)
        w.number(static_cast<unsigned char>(c));
    w.number(kVersion);
    const WordIndex index(words);
    w.number(definitions.size());
    for (const PuzzleDefinition& d : definitions) {
        // The body gets a writer of its own because its length goes in front of it, and that is
        // known only once it is complete.
        ByteWriter body;
        if (!write_definition(body, d, index, error)) {
            error = "puzzle " + std::to_string(d.puzzle_number) + ": " + error;
            return std::nullopt;
        }
        w.signed_number(d.puzzle_number);
        w.text(body.bytes());
    }
    // The word list last, whole with its length: most runs never read it,
    // and the start skips it in one step.
    ByteWriter list;
    // The loops below must follow the order of WordColumn, since index_words() tells the columns
    // apart only by their position.
    list.number(words.size());
    for (const LexiconWord& word : words)
        list.text(word.learner.word);
    for (const LexiconWord& word : words)
        list.text(word.learner.gloss);
    for (const LexiconWord& word : words)
        list.text(word.learner.note);
    for (const LexiconWord& word : words)
        list.text(word_code(word));
    w.text(list.bytes());
    return w.bytes();
}

// Keeps a view, so the bytes must outlive this object. Each early return leaves valid_ false, even
// when some definitions have been noted already.
PackedData::PackedData(std::string_view bytes) : bytes_(bytes) {
    ByteReader r(bytes);
    for (char c : kMagic) {
        if (r.number() != static_cast<unsigned char>(c)) return;
    }
    if (r.number() != kVersion) return;
    std::size_t n = r.count();
    for (std::size_t i = 0; i < n && !r.failed(); ++i) {
        int number = r.small();
        std::uint64_t size = r.number();
        // Comparing with the bytes left, instead of adding size to the place, cannot overflow on a
        // huge size.
        if (r.failed() || size > bytes.size() - r.at()) return;
        // The place is that of the body's first byte, after the length. If a number occurs twice,
        // the later body replaces the earlier one.
        definition_at_[number] = static_cast<std::uint32_t>(r.at());
        // A fresh reader behind the body is the skip. The body itself is not looked at here, so
        // valid() says nothing about whether each definition can be decoded.
        r = ByteReader(bytes, r.at() + static_cast<std::size_t>(size));
    }
    words_begin_ = r.at();
    r.text();
    // Both checks are needed: a failed reader is moved to the end, so at_end() is true for it as
    // well, while at_end() alone notices bytes left over after the word list.
    valid_ = !r.failed() && r.at_end();
}

// The numbers come in ascending order, as the map keeps them. The check of valid_ matters because
// a broken file can leave part of the map filled.
std::vector<int> PackedData::puzzle_numbers() const {
    std::vector<int> numbers;
    if (!valid_) return numbers;
    for (const auto& [number, at] : definition_at_)
        numbers.push_back(number);
    return numbers;
}

// Only the places of the entries, found at the first word asked for: the
// texts stay where they are until then.
void PackedData::index_words() const {
    if (words_indexed_ || !valid_) return;
    // Set before the reading, so that a list found broken is not gone through again at each
    // request. Being const, the method changes only mutable members, and the first call must not
    // run on two threads at once.
    words_indexed_ = true;
    ByteReader r(bytes_, words_begin_);
    const std::string_view list = r.text();
    // This reader ends where the list ends but counts from the start of bytes_, so word() can use
    // its places directly. With words_begin_ 1000 and a list of 300 bytes, the length takes two
    // bytes, r.at() is 1302 and the list starts at 1002.
    ByteReader in(bytes_.substr(0, r.at()), r.at() - list.size());
    std::size_t count = in.count();
    // One place for each entry and column. With 3 entries there are 12, and the gloss of entry 2
    // is at 1 * 3 + 2 = 5.
    word_at_.resize(count * kWordColumns);
    for (std::size_t column = 0; column < kWordColumns; ++column) {
        for (std::size_t i = 0; i < count; ++i) {
            word_at_[column * count + i] = static_cast<std::uint32_t>(in.at());
            in.text();
        }
    }
    // A list that runs short or has bytes left over counts as empty, so word() then refuses every
    // index.
    if (in.failed() || !in.at_end()) {
        word_at_.clear();
        count = 0;
    }
    word_count_ = count;
}

std::optional<LexiconWord> PackedData::word(std::size_t index) const {
    index_words();
    if (!valid_ || index >= word_count_) return std::nullopt;
    auto entry = [&](std::size_t column) {
        // The reader is a temporary, but the text it returns is a view into bytes_ and stays good
        // after it.
        return ByteReader(bytes_, word_at_[column * word_count_ + index]).text();
    };
    LexiconWord w;
    w.learner.word = std::string(entry(kAnswer));
    w.learner.gloss = std::string(entry(kGloss));
    w.learner.note = std::string(entry(kNote));
    ByteReader code(entry(kCode));
    w.band = static_cast<int>(code.number());
    // The word has to be read before this, as the form is rebuilt from it.
    w.learner.form = read_form(code, w.learner.word);
    // The code must be used up exactly; bytes left over mean that it does not have the shape
    // word_code() gives.
    if (code.failed() || !code.at_end()) return std::nullopt;
    return w;
}

std::vector<LexiconWord> PackedData::words() const {
    std::vector<LexiconWord> out;
    index_words();
    if (!valid_) return out;
    out.reserve(word_count_);
    for (std::size_t i = 0; i < word_count_; ++i) {
        std::optional<LexiconWord> w = word(i);
        // One entry that cannot be read empties the whole result, so the caller gets either the
        // full list in its order or nothing.
        if (!w) return {};
        out.push_back(std::move(*w));
    }
    return out;
}

// Decodes afresh at each call and keeps no copy. The fields are taken in the order of
// write_definition, and the number comes from the map since the body does not hold it.
std::optional<PuzzleDefinition> PackedData::definition(int number) const {
    auto it = definition_at_.find(number);
    if (!valid_ || it == definition_at_.end()) return std::nullopt;
    ByteReader r(bytes_, it->second);
    PuzzleDefinition d;
    d.puzzle_number = number;
    d.theme = std::string(r.text());
    d.zoom_steps = r.small();
    d.grid_position = read_point(r);
    const std::uint64_t lists = r.number();
    switch (static_cast<GridKind>(r.number())) {
        case GridKind::Layout:
            d.grid_layout = read_layout(r);
            break;
        case GridKind::Blanks: {
            std::vector<GridPoint> blanks(r.count());
            for (GridPoint& p : blanks)
                p = read_point(r);
            d.blanks = std::move(blanks);
            d.accross_words = read_placed(r);
            d.down_words = read_placed(r);
            break;
        }
        case GridKind::AutoFill: {
            // The size travels as a point, width in x and height in y.
            GridPoint size = read_point(r);
            d.auto_fill_size = GridSize{size.x, size.y};
            d.accross_words = read_placed(r);
            d.down_words = read_placed(r);
            break;
        }
        // With an unknown kind there is no telling where the slots begin, so nothing after it can
        // be read.
        default:
            return std::nullopt;
    }
    auto word_at = [this](std::uint64_t i) { return word(static_cast<std::size_t>(i)); };
    read_slots(r, {d.accross_clue_list, d.accross_forms, d.accross_notes}, lists, word_at);
    read_slots(r, {d.down_clue_list, d.down_forms, d.down_notes}, lists, word_at);
    // Taken only now, when the slots have filled the clue lists, because the sentences are stored
    // without counts of their own.
    const std::size_t across = d.accross_clue_list.size(), down = d.down_clue_list.size();
    if (lists & kExamples) {
        read_texts(r, across, d.accross_examples);
        read_texts(r, down, d.down_examples);
    }
    if (lists & kExamplesEn) {
        read_texts(r, across, d.accross_examples_en);
        read_texts(r, down, d.down_examples_en);
    }
    // The values above are taken unchecked; a reader that failed on the way has filled the rest
    // with zeros and empty texts, and this drops them all.
    if (r.failed()) return std::nullopt;
    return d;
}

}  // namespace game
