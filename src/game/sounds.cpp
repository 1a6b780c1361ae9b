#include "game/sounds.h"

#include <cstdlib>

namespace game {

Sounds::Sounds(std::span<const SoundSpec> table, const std::string& owner, const SoundBank& bank)
    : Node("Sounds"), table_(table), bank_(bank) {
    for (const auto& s : table_) {
        players_.push_back(&add<engine::AudioPlayer>(sound_name(s.id), bank.get(s.clip), owner));
    }
}

engine::AudioPlayer& Sounds::get(SoundId id) const {
    bank_.make();
    for (std::size_t i = 0; i < players_.size(); ++i) {
        if (table_[i].id == id) return *players_[i];
    }
    // The tables are fixed in code; asking for a sound not in one is a programming error.
    std::abort();
}

void Sounds::apply(bool sound_on) {
    for (std::size_t i = 0; i < players_.size(); ++i) {
        players_[i]->set_volume_db(sound_on ? table_[i].on_db : OFF_DB);
    }
}

}  // namespace game
