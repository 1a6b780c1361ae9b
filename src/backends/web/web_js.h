#pragma once

// The functions of library_crossword.js, as C++ sees them. Texts go as a
// pointer and a byte count of UTF-8; colours as 0xRRGGBBAA; positions in
// physical canvas pixels.
#include <cstdint>

extern "C" {
void cw_attach();
void cw_output_size(int* width_height);
void cw_begin();
void cw_fill_rect(double x, double y, double w, double h, std::uint32_t rgba);
// id: the page's bitmap of a kept shape, 0 for one not kept; pair: the
// bitmap of a border with the face just filled under it, 0 for none.
void cw_fill_rounded(double x, double y, double w, double h, double r, std::uint32_t rgba, int id);
void cw_stroke_rounded(double x, double y, double w, double h, double r, double width,
                       std::uint32_t rgba, int id, int pair);
void cw_sprite_drop(int id);
void cw_fill_text(const char* text, int len, double x, double baseline, int px, int bold,
                  std::uint32_t rgba);
int cw_text_advances(const char* text, int len, int px, int bold);
void cw_text_forget();
void cw_font_metrics(int px, int bold, double* ascent_descent);
void cw_push_clip(double x, double y, double w, double h);
void cw_pop_clip();
// The popup's backdrop: taken from the canvas as it is now, a part of it
// drawn back in place within the current clip (each 0 when it could not
// be), let go.
int cw_backdrop_take();
int cw_backdrop_draw(int x, int y, int w, int h);
void cw_backdrop_drop();
// Kept pictures (see engine::Canvas::keeps_picture): whether the page keeps
// them; pixels of their own at a place of the canvas, made (0 when they could
// not be), drawn into in place of the canvas until drawing goes back to it,
// copied into it, let go.
int cw_pictures_on();
int cw_picture_make(int id, int x, int y, int w, int h);
void cw_picture_target(int id);
void cw_canvas_target();
void cw_picture_copy(int id);
void cw_pictures_drop();

void cw_request_frame(void* loop);
void cw_after_frame(void* loop);          // web_after_frame(loop) in a task of its own
void cw_set_wake(void* loop, double ms);  // ms < 0: no wake
double cw_now_ms();
void cw_local_date(int* year_month_day);
void cw_print(const char* text, int len);
void cw_open_url(const char* text, int len);
void cw_quit();

void cw_start_audio();
void cw_play_sound(const void* key, const float* samples, int count, int rate, float gain);
int cw_speak(const char* text, int len);

// A read gives a buffer from malloc (the caller frees it) or null.
char* cw_store_read(const char* name, int len, int* size);
int cw_store_write(const char* name, int len, const char* data, int size);
int cw_store_remove(const char* name, int len);
int cw_store_exists(const char* name, int len);
}

extern "C" {
// The page: the first drawn frame is timed, a back entry is pushed again.
void cw_drawn();
void cw_push_back_entry();
// The words of the screen, for the page's live region.
void cw_announce(const char* text, int len);
}
