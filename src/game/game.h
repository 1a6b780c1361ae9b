#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ads/ad_service.h"
#include "engine/app.h"
#include "game/catalogue/catalogue.h"
#include "game/clips.h"
#include "game/game_context.h"
#include "game/global.h"
#include "game/settings.h"
#include "game/words/lexicon.h"

namespace game {

// One game: the run state, the catalogue and the screens, over one app.
class Game {
  public:
    explicit Game(engine::App& app, ads::Settings ads = {});
    // A game over another catalogue, for tests; with the sounds of another
    // game, when a process plays many short games and makes them once.
    Game(engine::App& app, Catalogue catalogue, ads::Settings ads = {},
         const SoundBank* shared_sounds = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens the first screen: Home, or straight into a puzzle for development.
    // A first run, one that finds none of the game's files, has its first
    // board open the how-to (unless the settings turn that off).
    void start(std::optional<int> puzzle);
    // The catalogue and the word lists from packed data that came after the
    // start (the web page's, fetched when a screen first needs it), in place
    // of the built-in ones. The bytes must outlive the game.
    void use_data(std::string_view packed);
    // Where the data comes in parts (the page fetches a puzzle's own when it
    // is first opened, and the whole only for the screens that read all of
    // it, the word book and practice): each screen waits for what it needs,
    // and `ask` is told what that is, a puzzle's number or 0 for the whole.
    // The page then hands it over and releases the held screen.
    void wait_for_data(std::function<void(int puzzle)> ask);
    // One puzzle's part (bytes that outlive the game); false, and nothing
    // used, where it does not hold the puzzle the game waits for.
    bool use_puzzle_data(std::string_view packed);

    Global& global() { return global_; }
    Catalogue& catalogue() { return catalogue_; }
    GameContext& context() { return context_; }
    engine::App& app() { return app_; }
    ads::Settings& ad_settings() { return ad_settings_; }
    // The game's own settings; set before start() to take effect.
    GameSettings& settings() { return settings_; }
    const SoundBank& sounds() const { return sounds_; }

  private:
    // What the screen needs that is not in yet: a puzzle's number, 0 for
    // the whole data, nothing when it can be built now.
    std::optional<int> missing_data(const std::string& screen) const;

    engine::App& app_;
    Global global_;
    Catalogue catalogue_;
    ads::Settings ad_settings_;
    GameSettings settings_;
    std::optional<SoundBank> own_sounds_;
    const SoundBank& sounds_;
    LexiconSource lexicon_;
    bool whole_data_ = true;
    GameContext context_;
};

}  // namespace game
