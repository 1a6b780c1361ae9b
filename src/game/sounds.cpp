#include "game/sounds.h"

#include <cstdlib>

namespace game {

Sounds::Sounds(std::span<const SoundSpec> table, const std::string& owner, const SoundBank& bank)
    : Node("Sounds"), table_(table) {
    for (const auto& s : table_) {
        players_.push_back(&add<engine::AudioPlayer>(s.name, bank.get(s.clip), owner));
    }
}

engine::AudioPlayer& Sounds::get(std::string_view name) const {
    for (auto* p : players_) {
        if (p->name() == name) return *p;
    }
    // The tables are fixed in code; asking for another name is a programming error.
    std::abort();
}

void Sounds::apply(bool sound_on) {
    for (std::size_t i = 0; i < players_.size(); ++i) {
        players_[i]->set_volume_db(sound_on ? table_[i].on_db : OFF_DB);
    }
}

}  // namespace game
