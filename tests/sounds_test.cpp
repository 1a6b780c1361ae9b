// The sound switch: it never skips a sound, it only sets volumes, and each
// toggle applies its own screen's table.
#include <gtest/gtest.h>

#include <cmath>

#include "game/global.h"
#include "game/home/home.h"
#include "game/sounds.h"
#include "game_fixture.h"

namespace {

float db(float gain) {
    return 20.f * std::log10(gain);
}

TEST(Sounds, KeysStillPlayWithSoundOffAndThePauseToggleRestoresTheTable) {
    fixture::Game g;
    g.start(1001);
    g.frames(1);
    auto& cw = g.crossword();
    cw._key_press("а");
    EXPECT_NEAR(db(g.platform.last_gain()), 24, 1e-3);
    g.press("MenuKey");
    g.platform.take_console();
    g.press("SoundsCheckButton");
    EXPECT_FALSE(g.game.global().get_sound());
    EXPECT_FALSE(cw.PausePopup_->SoundsCheckButton.pressed());
    int before = g.platform.sounds_played("KeyClick");
    cw._key_press("а");
    EXPECT_EQ(g.platform.sounds_played("KeyClick"), before + 1);
    EXPECT_NEAR(db(g.platform.last_gain()), -80, 1e-3);
    g.press("SoundsCheckButton");
    EXPECT_EQ(g.platform.take_console(), (std::vector<std::string>{"Sound Enabled!!!!!!!!!"}));
    EXPECT_EQ(cw.sounds().get(game::SoundId::KeyPress).volume_db(), 24);
    EXPECT_EQ(cw.sounds().get(game::SoundId::PuzzleComplete).volume_db(), 10);
    EXPECT_EQ(cw.sounds().get(game::SoundId::ButtonClick).volume_db(), 0);
}

TEST(Sounds, HomeToggleClicksAtTheVolumeBeforeTheChange) {
    fixture::Game g;
    g.game.global().set_sound(false);
    g.start(std::nullopt);
    auto& home = *dynamic_cast<game::Home*>(g.app.screen());
    EXPECT_FALSE(home.HomeMenuPopup_->SoundCheckButton.pressed());
    home.DailyRewardsPopup_->hide();
    g.press("MenuButton");
    g.press("SoundCheckButton");
    // The click went out at -80 dB, then the table rose to 24 and -1 dB.
    EXPECT_NEAR(db(g.platform.last_gain()), -80, 1e-3);
    EXPECT_TRUE(g.game.global().get_sound());
    g.press("SoundCheckButton");
    EXPECT_NEAR(db(g.platform.last_gain()), 24, 1e-3);
    EXPECT_FALSE(home.HomeMenuPopup_->SoundCheckButton.pressed());
}

// The page makes its clips after its first frame; a sound asked for before
// that makes them there and then, in the place its player already holds
// (the page keeps one buffer a clip, made at its first play).
TEST(Sounds, ABankMadeLaterIsMadeByTheFirstSoundAskedFor) {
    const game::SoundBank now;
    const game::SoundBank later(game::SoundBank::SAMPLE_RATE, game::SoundBank::Making::Later);
    game::Sounds sounds(game::CROSSWORD_SOUNDS, "Crossword", later);
    const engine::Sound& held = later.get(game::Clip::KeyClick);
    EXPECT_EQ(held.name, "KeyClick");
    EXPECT_TRUE(held.samples.empty());
    const engine::Sound& played = sounds.get(game::SoundId::KeyPress).sound();
    EXPECT_EQ(&played, &held);
    EXPECT_TRUE(later.made());
    for (std::size_t i = 0; i < game::CLIP_COUNT; ++i) {
        auto clip = static_cast<game::Clip>(i);
        EXPECT_EQ(later.get(clip).samples, now.get(clip).samples) << game::clip_name(clip);
    }
}

}  // namespace
