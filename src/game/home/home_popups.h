/*
 * Declares the popups that Home creates and wires. MessagePopup supplies the title, the message
 * and the button helpers; each derived popup exposes its buttons as public references so that Home
 * can connect handlers of its own. The popups keep references to the game context and the sounds,
 * which must therefore outlive them.
 */
#pragma once

#include <string>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/popup.h"
#include "game/game_context.h"

namespace game {

class Sounds;

// A popup with a title and a message, as the Home screen's popups look.
class MessagePopup : public engine::Popup {
  public:
    MessagePopup(std::string name, engine::Vec2 size, int layer, std::string title,
                 std::string message);
    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
    void set_message(std::string m) { message_ = std::move(m); }
    // Gives "Title. Message", or the title alone when there is no message, so no stray full stop
    // is added.
    std::string spoken_text() const override {
        return message_.empty() ? title_ : title_ + ". " + message_;
    }

  protected:
    // Returns a reference to a control made as part of this popup, which the derived classes store
    // in their members.
    engine::Button& button(const char* name, const char* text, float x, float y, float w,
                           engine::Color fill);
    engine::ToggleButton& toggle(const char* name, const char* text, float y);

  private:
    std::string title_;
    std::string message_;
};

class HomeMenuPopup : public MessagePopup {
  public:
    HomeMenuPopup(GameContext& ctx, const Sounds& sounds);
    void _set_video_rewards_button_state();
    void _on_VideoRewardsButton_pressed();

    // Members are initialised in the order declared here, whatever the constructor's list says, so
    // this is also the order in which the buttons are made.
    engine::ToggleButton& SoundCheckButton;
    engine::ToggleButton& VideoRewardsButton;
    engine::Button& PracticeButton;
    engine::Button& WordsButton;
    engine::Button& RateAppButton;
    engine::Button& ResetDataButton;
    engine::Button& CloseMenuButton;

  protected:
    // Brings the toggle in line with the flag in global.
    void ready() override { _set_video_rewards_button_state(); }

  private:
    GameContext& ctx_;
    const Sounds& sounds_;
};

class ResetPopup : public MessagePopup {
  public:
    explicit ResetPopup(const Sounds& sounds);
    engine::Button& RCCCancelButton;
    engine::Button& RCCResetDataButton;
};

class ConnectionErrorPopup : public MessagePopup {
  public:
    ConnectionErrorPopup();
    engine::Button& CECCloseButton;
};

class DailyRewardsPopup : public MessagePopup {
  public:
    explicit DailyRewardsPopup(const Sounds& sounds);
    engine::Button& DRCCloseButton;
    engine::Button& DRCVideoButton;

  protected:
    // The video button starts out hidden and has to be shown by other code when there is something
    // to offer.
    void ready() override { DRCVideoButton.hide(); }
};

class LoadSavedPuzzlePopup : public MessagePopup {
  public:
    LoadSavedPuzzlePopup(GameContext& ctx, const Sounds& sounds);
    void open(int num);
    void _set_text(int num);
    void _on_LoadButton_pressed();
    void _on_LSPCloseButton_pressed() { hide(); }

    // The number last passed to open(), which Resume hands to global; 0 until then.
    int puzzle = 0;
    engine::Label& TextLabel;
    engine::Button& LoadButton;
    engine::Button& LSPCloseButton;

  private:
    GameContext& ctx_;
    const Sounds& sounds_;
};

}  // namespace game
