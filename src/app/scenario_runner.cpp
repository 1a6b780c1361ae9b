#include "app/scenario_runner.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/dump.h"
#include "backends/headless/headless_platform.h"
#include "engine/control.h"
#include "engine/folder_store.h"
#include "game/board/crossword.h"
#include "game/board/keyboard_layout.h"
#include "game/board/puzzle_base.h"
#include "game/game.h"
#include "game/theme.h"

namespace app {

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::Date today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<double> to_number(const std::string& s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

struct Failure {
    std::string message;
};

class Session {
  public:
    Session(const Options& o, std::ostream& out, const ScreenshotWriter& shot)
        : store_(*o.data_dir),
          storage_(store_),
          app_(platform_, storage_),
          game_(app_, ad_settings(o)),
          out_(out),
          shot_(shot) {
        platform_.set_date(o.date.value_or(today()));
        game_.start(o.puzzle);
    }

    // False once the run has ended.
    bool run(const std::string& command, const std::vector<std::string>& args);

  private:
    void frames(int n) {
        for (int i = 0; i < n && !app_.quitting(); ++i) {
            platform_.set_ticks_ms(
                static_cast<std::uint64_t>(std::llround((app_.time() + kFrame) * 1000)));
            app_.frame(kFrame);
        }
    }
    void pointer(engine::PointerEvent::Kind kind, engine::Vec2 p, engine::Vec2 rel = {}) {
        app_.push_input(engine::PointerEvent{kind, p, 1, rel});
    }
    void tap(engine::Vec2 p) {
        pointer(engine::PointerEvent::Kind::Press, p);
        frames(1);
        pointer(engine::PointerEvent::Kind::Release, p);
        frames(1);
    }
    void press(const std::string& name);
    ads::AdService* screen_ads() const {
        return app_.screen() ? app_.screen()->find_as<ads::AdService>("Ads") : nullptr;
    }
    engine::Control* visible_control(const std::string& name) const;
    void need(const std::vector<std::string>& args, std::size_t n, const std::string& usage) const {
        if (args.size() != n) throw Failure{"usage: " + usage};
    }
    double num(const std::string& s) const {
        auto v = to_number(s);
        if (!v) throw Failure{"not a number: " + s};
        return *v;
    }

    headless::HeadlessPlatform platform_;
    engine::FolderStore store_;
    engine::Storage storage_;
    engine::App app_;
    game::Game game_;
    std::ostream& out_;
    const ScreenshotWriter& shot_;
};

engine::Control* Session::visible_control(const std::string& name) const {
    engine::Screen* screen = app_.screen();
    if (!screen) return nullptr;
    engine::Control* found = nullptr;
    std::function<void(engine::Node&)> visit = [&](engine::Node& n) {
        if (found || !n.visible()) return;
        if (auto* c = dynamic_cast<engine::Control*>(&n); c && c->name() == name) {
            found = c;
            return;
        }
        for (std::size_t i = 0; i < n.child_count(); ++i)
            visit(n.child(i));
    };
    visit(*screen);
    return found;
}

void Session::press(const std::string& name) {
    engine::Control* c = visible_control(name);
    if (!c) throw Failure{"no visible control named " + name + " on " + app_.screen_name()};
    engine::Vec2 p = c->screen_rect().centre();
    bool on_screen =
        p.x >= 0 && p.y >= 0 && p.x < game::theme::SCREEN_W && p.y < game::theme::SCREEN_H;
    // A tile scrolled out of its list's view is off screen too.
    for (engine::Node* n = c->parent(); n && on_screen; n = n->parent()) {
        auto* clip = dynamic_cast<engine::Control*>(n);
        if (clip && clip->clips_children() && !clip->screen_rect().contains(p)) on_screen = false;
    }
    if (!on_screen) throw Failure{"control " + name + " is off screen"};
    tap(p);
}

bool Session::run(const std::string& cmd, const std::vector<std::string>& args) {
    if (cmd == "frames") {
        need(args, 1, "frames N");
        double n = num(args[0]);
        if (n < 0 || n != std::floor(n)) throw Failure{"frames takes a whole number"};
        frames(static_cast<int>(n));
    } else if (cmd == "wait") {
        need(args, 1, "wait S");
        double s = num(args[0]);
        if (s < 0) throw Failure{"wait takes seconds, not " + args[0]};
        frames(static_cast<int>(std::llround(s * 60)));
    } else if (cmd == "tap") {
        need(args, 2, "tap X Y");
        tap({static_cast<float>(num(args[0])), static_cast<float>(num(args[1]))});
    } else if (cmd == "press") {
        need(args, 1, "press NAME");
        press(args[0]);
    } else if (cmd == "tap-square") {
        need(args, 1, "tap-square I");
        auto* cw = dynamic_cast<game::Crossword*>(app_.screen());
        if (!cw || !cw->puzzle) throw Failure{"no board on " + app_.screen_name()};
        double i = num(args[0]);
        const auto& squares = cw->squares();
        if (i < 0 || i != std::floor(i) || i >= static_cast<double>(squares.size())) {
            throw Failure{"no square " + args[0]};
        }
        tap(squares[static_cast<std::size_t>(i)]->screen_transform().origin);
    } else if (cmd == "drag") {
        if (args.size() != 4 && args.size() != 5) throw Failure{"usage: drag X1 Y1 X2 Y2 [S]"};
        engine::Vec2 a{static_cast<float>(num(args[0])), static_cast<float>(num(args[1]))};
        engine::Vec2 b{static_cast<float>(num(args[2])), static_cast<float>(num(args[3]))};
        double s = args.size() == 5 ? num(args[4]) : 0.2;
        int steps = std::max(1, static_cast<int>(std::llround(s * 60)));
        pointer(engine::PointerEvent::Kind::Press, a);
        frames(1);
        engine::Vec2 last = a;
        for (int k = 1; k <= steps; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(steps);
            engine::Vec2 p = a + (b - a) * t;
            pointer(engine::PointerEvent::Kind::Motion, p, p - last);
            last = p;
            frames(1);
        }
        pointer(engine::PointerEvent::Kind::Release, b);
        frames(1);
    } else if (cmd == "type") {
        need(args, 1, "type TEXT");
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
        app_.push_input(engine::BackRequest{});
        frames(1);
    } else if (cmd == "close") {
        need(args, 0, "close");
        app_.push_input(engine::CloseRequest{});
        frames(1);
        return false;
    } else if (cmd == "date") {
        need(args, 1, "date Y-M-D");
        auto d = parse_date(args[0]);
        if (!d) throw Failure{"date takes Y-M-D, not " + args[0]};
        platform_.set_date(*d);
    } else if (cmd == "ad-finish" || cmd == "ad-close") {
        need(args, 0, cmd);
        ads::AdService* service = screen_ads();
        if (!service || !service->showing()) throw Failure{"no ad on screen"};
        if (cmd == "ad-finish") {
            service->finish();
        } else {
            service->close();
        }
        frames(1);
    } else if (cmd == "dump") {
        need(args, 0, "dump");
        out_ << make_dump(game_, platform_)
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
             << '\n';
        out_.flush();
    } else if (cmd == "screenshot") {
        need(args, 1, "screenshot FILE");
        if (!shot_ || !shot_(app_, args[0])) throw Failure{"could not write " + args[0]};
    } else {
        throw Failure{"unknown command " + cmd};
    }
    return !app_.quitting();
}

}  // namespace

int run_script(std::istream& in, std::ostream& out, std::ostream& err, const Options& options,
               const ScreenshotWriter& screenshot) {
    if (!options.data_dir) {
        err << "--script needs --data-dir DIR\n";
        return 2;
    }
    Session session(options, out, screenshot);
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string cmd;
        if (!(words >> cmd)) continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;)
            args.push_back(w);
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
