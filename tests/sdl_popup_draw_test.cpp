// A popup dims the screen only where its panel does not cover it, and the
// picture comes out exactly as if the dimmer covered the whole screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/headless_platform.h"
#include "backends/sdl/sdl_canvas.h"
#include "engine/app.h"
#include "engine/label.h"
#include "engine/memory_store.h"
#include "engine/popup.h"
#include "sdl_picture.h"

namespace {

using Picture = sdl_test::SoftwarePicture;

TEST(SdlPopupDraw, DimmerOnlyWhereItShowsGivesTheSamePixelsAtAnyScale) {
    const engine::PopupLook look{
        .dimmer = {16, 24, 40, 120}, .shadow = {0, 0, 0, 50}, .panel = engine::rgb(0xffffff)};
    headless::HeadlessPlatform platform;
    engine::MemoryStore store;
    engine::Storage storage{store};
    engine::App app{platform, storage};
    engine::Popup* popup = nullptr;
    app.set_screen_builder([&](const std::string& name) {
        auto s = std::make_unique<engine::Screen>(name);
        // Stripes under the popup, so that a pixel dimmed twice or not at
        // all shows.
        for (int i = 0; i < 12; ++i) {
            s->add<engine::Panel>("stripe", engine::Vec2{540, 40},
                                  engine::rgb(i % 2 ? 0x3b6fb6 : 0xf2b632))
                .set_position({0, 80.f * static_cast<float>(i)});
        }
        popup = &s->add<engine::Popup>("P", engine::Vec2{440, 560}, 10, look);
        return s;
    });
    app.change_screen("S");
    app.apply_pending_screen();
    popup->open_popup();
    // The window's own size, a whole factor, and two sizes between pixels.
    for (auto [w, h] :
         {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{720, 1280}, std::pair{390, 693}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Picture drawn(w, h), reference(w, h);
        {
            sdl::SdlCanvas canvas(drawn.renderer);
            app.draw(canvas);
            SDL_RenderFlush(drawn.renderer);
        }
        {
            // The plain way: everything covers everything under the panel.
            sdl::SdlCanvas canvas(reference.renderer);
            popup->hide();
            app.draw(canvas);
            popup->show();
            engine::Rect r = popup->screen_rect();
            canvas.fill_rect({0, 0, 540, 960}, look.dimmer);
            canvas.fill_rounded_rect({r.x + 2, r.y + 6, r.w, r.h}, look.radius, look.shadow);
            canvas.fill_rounded_rect(r, look.radius, look.panel);
            SDL_RenderFlush(reference.renderer);
        }
        EXPECT_EQ(drawn.differences(reference), 0);
    }
}

}  // namespace
