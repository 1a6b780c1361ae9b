/*
 * Drives a headless game from text commands, one a line. run_script strips comments, splits each
 * line into words and hands them to a single Session, so every command acts on the state the
 * earlier ones left. Session::run turns a command into input events and frames, or into a dump or
 * screenshot. A command that cannot be carried out throws Failure, which run_script turns into a
 * message with the line number before it ends the run.
 */
#include "app/scenario_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <istream>
#include <limits>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/dump.h"
#include "app/headless_game.h"
#include "game/board/crossword.h"
#include "game/board/keyboard_layout.h"
#include "game/letters.h"
#include "game/words/words.h"

namespace app {

namespace {

// Local calendar date. tm_year counts from 1900 and tm_mon from 0, so 124 and 0 stand for January
// 2024.
engine::Date today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Accepts only a string that is a number from end to end. from_chars also reads "inf" and "nan",
// which the finite check turns away before they can reach a coordinate or a cast to int.
std::optional<double> to_number(const std::string& s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A line's words, split at white space as a stream reads them: a string
// stream for each of a long script's lines cost more than some commands.
std::vector<std::string> words(std::string_view line) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && space(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !space(line[i]))
            ++i;
        // White space at the end of a line leaves i equal to start, and no empty word is added.
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

// Thrown by any step of a command and caught in run_script, which adds the line number; the
// message therefore needs no position of its own.
struct Failure {
    std::string message;
};

// One game and the commands that act on it. The output stream and the screenshot writer are held
// by reference, so both must outlive the session.
class Session {
  public:
    // options.data_dir must be set, since it is dereferenced here; run_script checks that first.
    // Without a date option the game gets today's. The view is set before start, so that the game
    // starts with its screen size known.
    Session(const Options& o, std::ostream& out, const ScreenshotWriter& shot)
        : game_({*o.data_dir, ad_settings(o), std::nullopt, o.date.value_or(today()), nullptr,
                 o.how_to}),
          out_(out),
          shot_(shot) {
        // The screen's shape, in the page's or the window's pixels, as a
        // browser or a window would give it.
        game_.app.set_view(engine::fit_view(static_cast<float>(o.window_width),
                                            static_cast<float>(o.window_height)));
        game_.start(o.puzzle);
    }

    // False once the run has ended.
    bool run(const std::string& command, const std::vector<std::string>& args);

  private:
    void press(const std::string& name);
    void touch(engine::TouchEvent::Kind kind, int finger, engine::Vec2 p);
    void pinch(engine::Vec2 centre, float from, float to, int steps);
    void scroll_into_view(const engine::DragScroll& list, std::pair<float, float> span);
    void tap_word(const std::string& arg);
    ads::AdService* screen_ads() const {
        engine::Screen* s = game_.app.screen();
        return s ? s->find_as<ads::AdService>("Ads") : nullptr;
    }
    // The count must match exactly: extra arguments fail just as missing ones do.
    void need(const std::vector<std::string>& args, std::size_t n, const std::string& usage) const {
        if (args.size() != n) throw Failure{"usage: " + usage};
    }
    double num(const std::string& s) const {
        auto v = to_number(s);
        if (!v) throw Failure{"not a number: " + s};
        return *v;
    }
    // A count of frames that an int holds: a larger one is a mistake in the
    // script, not a wish to wait for years.
    int frame_count(double n) const {
        // Checked before the cast, because converting a double that an int cannot hold is
        // undefined. Callers have already refused negative counts or raised them to 0.
        if (n > std::numeric_limits<int>::max()) throw Failure{"too many frames"};
        return static_cast<int>(n);
    }
    int finger(const std::string& s) const {
        double i = num(s);
        // Only whole numbers from 0 to 9 pass: "1.5" differs from its floor, and "10" is past the
        // limit.
        if (i < 0 || i != std::floor(i) || i > 9) throw Failure{"no finger " + s};
        return static_cast<int>(i);
    }
    engine::Vec2 at(const std::string& x, const std::string& y) const {
        return {static_cast<float>(num(x)), static_cast<float>(num(y))};
    }

    HeadlessGame game_;
    std::ostream& out_;
    const ScreenshotWriter& shot_;
};

void Session::press(const std::string& name) {
    // Anything but Done stops the script here, so that later commands do not run against a screen
    // the script did not expect.
    switch (game_.press(name)) {
        case HeadlessGame::Press::Done:
            return;
        case HeadlessGame::Press::NoSuchControl:
            throw Failure{"no visible control named " + name + " on " + game_.app.screen_name()};
        case HeadlessGame::Press::OffScreen:
            throw Failure{"control " + name + " is off screen"};
    }
}

// Drags the list as a finger would until the span of its content is wholly
// in view: slowly, at most the list's height at a time, and holding still
// before it lifts, so that the list does not glide on after it.
void Session::scroll_into_view(const engine::DragScroll& list, std::pair<float, float> span) {
    using Kind = engine::PointerEvent::Kind;
    constexpr float kEdge = 6;
    // Just beyond the distance that still counts as a tap, so a drag this long is taken as a
    // scroll.
    constexpr float kSlop = engine::DragScroll::TAP_SLOP + 2;
    // Each pass measures the list afresh, since the last drag moved it. The limit of 64 ends the
    // loop if the span never comes into view; that is not reported here, and tap_word checks for a
    // point to tap afterwards.
    for (int drags = 0; drags < 64 && !list.shows(span.first, span.second); ++drags) {
        const engine::Rect r = list.screen_rect();
        const float k = list.screen_transform().scale.y;
        const float reach = r.h - 2 * kEdge;
        // The scroll distance is in the list's own units; k turns it into screen units, which the
        // finger moves in. It is positive when the list must scroll down.
        const float want = (list.scroll_to_show(span.first, span.second) - list.scroll()) * k;
        // Nothing is left to scroll, or the list is too low to hold a drag that clearly passes the
        // slop.
        if (want == 0 || reach <= 2 * kSlop) break;
        // With a list 300 high, reach is 288, so a distance of 700 takes drags of 288, 288 and 124
        // if the list follows the finger exactly.
        const float move = std::clamp(want, -reach, reach);
        // Scrolling down, the finger goes up from near the bottom; up, the other way.
        const float y0 = move > 0 ? r.y + r.h - kEdge : r.y + kEdge;
        const float y1 = y0 - move;
        const float x = r.x + r.w / 2;
        std::vector<float> path;
        // A move within the tap's slop goes past it first, so that it counts
        // as a drag; the list follows the finger to where it ends.
        if (std::abs(move) <= kSlop) path.push_back(y0 - (move > 0 ? kSlop : -kSlop));
        // Twelve even steps, the last exactly on y1, where the finger is then released.
        for (int i = 1; i <= 12; ++i)
            path.push_back(y0 + (y1 - y0) * static_cast<float>(i) / 12.f);
        game_.pointer(Kind::Press, {x, y0});
        game_.frames(1);
        for (float y : path) {
            game_.pointer(Kind::Motion, {x, y});
            game_.frames(1);
        }
        game_.frames(8);
        game_.pointer(Kind::Release, {x, y1});
        game_.frames(1);
    }
}

// Finds the word by its index in whichever list is on screen: the one of the Words screen, or the
// one in the crossword's level complete popup. The popup's list counts only while the popup is
// visible.
void Session::tap_word(const std::string& arg) {
    double i = num(arg);
    if (i < 0 || i != std::floor(i)) throw Failure{"no word " + arg};
    auto index = static_cast<std::size_t>(i);
    std::optional<engine::Vec2> at;
    if (auto* w = dynamic_cast<game::Words*>(game_.app.screen())) {
        auto span = w->list().word_span(index);
        if (!span) throw Failure{"no word " + arg};
        scroll_into_view(w->list(), *span);
        // Asked for after the scroll, because scrolling moves the word on the screen.
        at = w->word_centre(index);
    } else if (auto* cw = dynamic_cast<game::Crossword*>(game_.app.screen())) {
        const game::LevelCompletePopup& popup = *cw->LevelCompletePopup_;
        if (!popup.is_visible_in_tree()) throw Failure{"no list of words on screen"};
        auto span = popup.list().word_span(index);
        if (!span) throw Failure{"no word " + arg};
        scroll_into_view(popup.list(), *span);
        at = popup.word_centre(index);
    } else {
        throw Failure{"no list of words on " + game_.app.screen_name()};
    }
    if (!at) throw Failure{"word " + arg + " cannot be scrolled into view"};
    game_.tap(*at);
}

// Sends one finger event and, when it is refused, works out why from whether that finger is down.
// A refused press with the finger up can only mean a point outside the picture; the other refusals
// are a second press, or a move or release without a press.
void Session::touch(engine::TouchEvent::Kind kind, int finger, engine::Vec2 p) {
    if (!game_.touch(kind, finger, p)) {
        bool down = game_.finger_down(finger);
        if (kind == engine::TouchEvent::Kind::Press && !down) {
            throw Failure{"finger " + std::to_string(finger) + " pressed outside the picture"};
        }
        throw Failure{"finger " + std::to_string(finger) +
                      (down ? " is already down" : " is not down")};
    }
}

// Moves fingers 0 and 1 along a horizontal line, evenly placed about the centre. With the centre
// at x 200 and distances 100 to 200 in 10 steps, they start at 150 and 250, stand at 125 and 275
// after step 5, and end at 100 and 300. steps must be at least 1, as it is a divisor.
void Session::pinch(engine::Vec2 centre, float from, float to, int steps) {
    using Kind = engine::TouchEvent::Kind;
    // Checked before the first press, so that a refused pinch leaves neither finger newly pressed.
    if (game_.finger_down(0) || game_.finger_down(1)) {
        throw Failure{"pinch needs fingers 0 and 1 up"};
    }
    auto apart = [&](float d, float side) { return centre + engine::Vec2{side * d / 2, 0}; };
    touch(Kind::Press, 0, apart(from, -1));
    touch(Kind::Press, 1, apart(from, 1));
    game_.frames(1);
    for (int k = 1; k <= steps; ++k) {
        float d = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
        touch(Kind::Drag, 0, apart(d, -1));
        touch(Kind::Drag, 1, apart(d, 1));
        game_.frames(1);
    }
    touch(Kind::Release, 0, apart(to, -1));
    touch(Kind::Release, 1, apart(to, 1));
    game_.frames(1);
}

// Carries out one command. Gives false when the script should end, which is a normal end, and
// throws Failure for a wrong argument or an action that the current screen does not allow.
bool Session::run(const std::string& cmd, const std::vector<std::string>& args) {
    if (cmd == "frames") {
        need(args, 1, "frames N");
        double n = num(args[0]);
        if (n < 0 || n != std::floor(n)) throw Failure{"frames takes a whole number"};
        game_.frames(frame_count(n));
    } else if (cmd == "wait") {
        need(args, 1, "wait S");
        double s = num(args[0]);
        if (s < 0) throw Failure{"wait takes seconds, not " + args[0]};
        // Sixty frames make a second: "wait 0.5" runs 30 frames, while "wait 0.001" rounds to 0
        // and runs none.
        game_.frames(frame_count(std::round(s * 60)));
    } else if (cmd == "tap") {
        need(args, 2, "tap X Y");
        game_.tap(at(args[0], args[1]));
    } else if (cmd == "press") {
        need(args, 1, "press NAME");
        press(args[0]);
    } else if (cmd == "tap-square") {
        need(args, 1, "tap-square I");
        game::Crossword* cw = game_.crossword();
        if (!cw || !cw->puzzle()) throw Failure{"no board on " + game_.app.screen_name()};
        double i = num(args[0]);
        const auto& squares = cw->squares();
        // Compared as doubles before the cast, so a huge index is refused and never converted.
        if (i < 0 || i != std::floor(i) || i >= static_cast<double>(squares.size())) {
            throw Failure{"no square " + args[0]};
        }
        game_.tap(squares[static_cast<std::size_t>(i)]->screen_transform().origin);
    } else if (cmd == "tap-word") {
        need(args, 1, "tap-word I");
        tap_word(args[0]);
    } else if (cmd == "tap-example") {
        need(args, 1, "tap-example I");
        double i = num(args[0]);
        if (i < 0 || i != std::floor(i)) throw Failure{"no word " + args[0]};
        std::optional<engine::Vec2> at;
        if (auto* w = dynamic_cast<game::Words*>(game_.app.screen())) {
            at = w->example_centre(static_cast<std::size_t>(i));
        }
        // Empty both when another screen is showing and when the Words screen gives no point for
        // this sentence, so one message covers the two.
        if (!at) throw Failure{"the sentence of word " + args[0] + " is not shown"};
        game_.tap(*at);
    } else if (cmd == "drag") {
        if (args.size() != 4 && args.size() != 5) throw Failure{"usage: drag X1 Y1 X2 Y2 [S]"};
        engine::Vec2 a = at(args[0], args[1]);
        engine::Vec2 b = at(args[2], args[3]);
        double s = args.size() == 5 ? num(args[4]) : 0.2;
        // The default 0.2 seconds gives 12 steps. A time of 0 or less still gives one step, which
        // keeps the division below valid and brings the pointer to its end point before the
        // release.
        int steps = std::max(1, frame_count(std::max(0.0, std::round(s * 60))));
        using Kind = engine::PointerEvent::Kind;
        game_.pointer(Kind::Press, a);
        game_.frames(1);
        for (int k = 1; k <= steps; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(steps);
            engine::Vec2 p = a + (b - a) * t;
            game_.pointer(Kind::Motion, p);
            game_.frames(1);
        }
        game_.pointer(Kind::Release, b);
        game_.frames(1);
    } else if (cmd == "touch-down" || cmd == "touch-move" || cmd == "touch-up") {
        need(args, 3, cmd + " I X Y");
        using Kind = engine::TouchEvent::Kind;
        Kind kind = cmd == "touch-down"   ? Kind::Press
                    : cmd == "touch-move" ? Kind::Drag
                                          : Kind::Release;
        touch(kind, finger(args[0]), at(args[1], args[2]));
        game_.frames(1);
    } else if (cmd == "pinch") {
        if (args.size() != 4 && args.size() != 5) throw Failure{"usage: pinch X Y D1 D2 [S]"};
        double from = num(args[2]);
        double to = num(args[3]);
        if (from < 0 || to < 0) throw Failure{"pinch takes distances of 0 or more"};
        double steps = args.size() == 5 ? num(args[4]) : 10;
        // Tested as a double before the cast to int; the lower bound also keeps pinch from
        // dividing by zero.
        if (steps < 1 || steps > 600 || steps != std::floor(steps)) {
            throw Failure{"pinch takes 1 to 600 steps"};
        }
        pinch(at(args[0], args[1]), static_cast<float>(from), static_cast<float>(to),
              static_cast<int>(steps));
    } else if (cmd == "type") {
        need(args, 1, "type TEXT");
        // Each letter is put into the form answer_letter gives, matched to a key and pressed as a
        // named control, so the keyboard must be on screen. Letters are handled one at a time:
        // those before an unknown letter have already been pressed when the command fails.
        for (const std::string& letter : game::split_letters(args[0])) {
            const std::string l = game::answer_letter(letter);
            const char* key = nullptr;
            for (const auto& k : game::KEYBOARD) {
                if (l == k.letter) key = k.name;
            }
            if (!key) throw Failure{"no key for " + letter};
            press(key);
        }
    } else if (cmd == "back") {
        need(args, 0, "back");
        game_.app.push_input(engine::BackRequest{});
        game_.frames(1);
    } else if (cmd == "close") {
        need(args, 0, "close");
        game_.app.push_input(engine::CloseRequest{});
        game_.frames(1);
        // Ends the script whether or not the app agreed to quit in that frame.
        return false;
    } else if (cmd == "date") {
        need(args, 1, "date Y-M-D");
        auto d = parse_date(args[0]);
        if (!d) throw Failure{"date takes Y-M-D, not " + args[0]};
        // Only the platform's date changes here. No frame runs, so a script that needs the game to
        // notice must run some itself.
        game_.platform.set_date(*d);
    } else if (cmd == "ad-finish" || cmd == "ad-close") {
        need(args, 0, cmd);
        ads::AdService* service = screen_ads();
        if (!service || !service->showing()) throw Failure{"no ad on screen"};
        if (cmd == "ad-finish") {
            service->finish();
        } else {
            service->close();
        }
        game_.frames(1);
    } else if (cmd == "view") {
        if (args.size() != 2 && args.size() != 6)
            throw Failure{"view W H [TOP RIGHT BOTTOM LEFT] takes 2 or 6 numbers"};
        std::vector<float> v;
        for (const std::string& a : args) {
            auto f = static_cast<float>(num(a));
            // v.size() is the position of the number being read: the first two, width and height,
            // must be at least 1, while the four insets after them may be 0.
            if (f < 0 || (v.size() < 2 && f < 1)) throw Failure{"view takes sizes, not " + a};
            v.push_back(f);
        }
        engine::Insets safe;
        if (v.size() == 6) safe = {v[2], v[3], v[4], v[5]};
        game_.app.set_view(engine::fit_view(v[0], v[1], safe));
        game_.frames(1);
    } else if (cmd == "dump") {
        need(args, 0, "dump");
        out_ << make_dump(game_.game, game_.platform) << '\n';
        // Flushed at once, so that a program reading the output gets each dump without waiting for
        // the script to end.
        out_.flush();
    } else if (cmd == "screenshot") {
        need(args, 1, "screenshot FILE");
        // An empty writer tests false, so a run that was given none fails here like a failed
        // write.
        if (!shot_ || !shot_(game_.app, args[0])) throw Failure{"could not write " + args[0]};
    } else {
        throw Failure{"unknown command " + cmd};
    }
    // A command may itself have made the app quit; the rest of the script is then left unread.
    return !game_.app.quitting();
}

}  // namespace

int run_script(std::istream& in, std::ostream& out, std::ostream& err, const Options& options,
               const ScreenshotWriter& screenshot) {
    // Must come before the session is made, as its constructor reads data_dir without checking.
    if (!options.data_dir) {
        err << "--script needs --data-dir DIR\n";
        return 2;
    }
    Session session(options, out, screenshot);
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        // A hash starts a comment anywhere in the line, even inside a word: "tap 10 20 # ok" runs
        // as "tap 10 20". The line was counted before this, so blank and comment lines keep the
        // reported numbers true to the script.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> args = words(line);
        if (args.empty()) continue;
        // The name is moved out first, then its emptied place is erased, leaving only the
        // arguments.
        const std::string cmd = std::move(args.front());
        args.erase(args.begin());
        try {
            if (!session.run(cmd, args)) return 0;
        } catch (const Failure& f) {
            err << "line " << line_number << ": " << f.message << '\n';
            return 2;
        }
    }
    return 0;
}

}  // namespace app
