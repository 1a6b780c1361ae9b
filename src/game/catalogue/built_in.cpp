// What the program holds built in, read from its packed data.
#include "game/catalogue/built_in_data.h"
#include "game/catalogue/catalogue.h"
#include "game/words/lexicon.h"

namespace game {

Catalogue::Catalogue() : Catalogue(PackedData(built_in_data())) {}

Lexicon Lexicon::built_in() {
    return from_words(PackedData(built_in_data()).words());
}

const Lexicon& LexiconSource::get() {
    if (!lexicon_)
        lexicon_ =
            packed_ ? Lexicon::from_words(PackedData(*packed_).words()) : Lexicon::built_in();
    return *lexicon_;
}

}  // namespace game
