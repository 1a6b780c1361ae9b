// What the program holds built in, read from its packed data.
#include "game/catalogue/built_in_data.h"
#include "game/catalogue/catalogue.h"
#include "game/words/lexicon.h"

namespace game {

Catalogue::Catalogue() : Catalogue(PackedData(built_in_data())) {}

Lexicon Lexicon::built_in() {
    return from_words(PackedData(built_in_data()).words());
}

}  // namespace game
