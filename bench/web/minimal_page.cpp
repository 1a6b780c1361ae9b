// The reference for the page's start (make bench-web): the least a page of
// this emcc can be that draws something, a canvas filled once from main().
#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, fill_canvas_once, (), {
    const canvas = document.getElementById('game');
    const box = canvas.getBoundingClientRect();
    canvas.width = Math.max(1, Math.round(box.width * devicePixelRatio));
    canvas.height = Math.max(1, Math.round(box.height * devicePixelRatio));
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#eef1f6';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    Module['firstFrameMs'] = performance.now();
});
// clang-format on

int main() {
    fill_canvas_once();
    return 0;
}
