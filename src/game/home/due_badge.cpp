/*
 * Keeps a text label and its round background in step with a single number: set_count decides both
 * the text and the visibility, and the constructor starts the badge hidden, so nothing shows
 * before the first count.
 */
#include "game/home/due_badge.h"

#include <string>

#include "engine/canvas.h"
#include "game/theme.h"

namespace game {

namespace {
engine::TextStyle badge_style() {
    engine::TextStyle s;
    s.size = 16;
    s.min_size = 9;
    s.bold = true;
    s.color = theme::on_bar;
    return s;
}
}  // namespace

DueBadge::DueBadge() : Label("DueBadge", {30, 30}, "", badge_style()) {
    set_filter(Filter::Ignore);
    hide();
}

void DueBadge::set_count(std::size_t due) {
    // Past 99 the badge only says there are many.
    set_text(due > 99 ? "99+" : std::to_string(due));
    set_visible(due > 0);
}

void DueBadge::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    engine::Rect r = t.map(local_rect());
    // Half the height as radius rounds the ends fully. The fill comes before Label::draw, which
    // would otherwise be painted over.
    canvas.fill_rounded_rect(r, r.h / 2, t.paint(theme::saved_marker));
    Label::draw(canvas, t);
}

}  // namespace game
