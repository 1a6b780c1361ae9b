// The 2D context: fills, borders, text and clips, all in physical canvas
// pixels. Small rounded shapes go through the sprite cache
// (library_sprites.js).
mergeInto(LibraryManager.library, {
  $CWCanvas: {
    canvas: null,
    ctx: null,
    family: 'sans-serif',
    fill: '',
    font: '',
    depth: 0,
    styles: null,
    // Glyph advances in whole pixels, by font (cw_text_advances).
    advances: null,
    backdrop: null,
    // Kept pictures by id (cw_picture_make); while one is drawn into, ctx is
    // its context, ox/oy its place, and main the canvas's own.
    pictures: null,
    main: null,
    mainDepth: 0,
    ox: 0,
    oy: 0,
    attach: function(canvas, family) {
      CWCanvas.styles = new Map();
      CWCanvas.advances = new Map();
      CWCanvas.pictures = new Map();
      Module['pictures'] = {drawn: 0, copied: 0};
      Module['backdrops'] = {taken: 0, drawn: 0};
      Module['dropBackdrop'] = CWCanvas.dropBackdrop;
      CWCanvas.canvas = canvas;
      CWCanvas.ctx = canvas.getContext('2d', {alpha: false});
      CWCanvas.main = CWCanvas.ctx;
      CWCanvas.family = family;
      CWCanvas.forget();
    },
    style: function(rgba) {
      let s = CWCanvas.styles.get(rgba);
      if (s === undefined) {
        const r = rgba >>> 24, g = (rgba >>> 16) & 255, b = (rgba >>> 8) & 255, a = rgba & 255;
        s = a === 255 ? 'rgb(' + r + ',' + g + ',' + b + ')'
                      : 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')';
        CWCanvas.styles.set(rgba, s);
      }
      return s;
    },
    useFill: function(rgba) {
      const s = CWCanvas.style(rgba);
      if (s !== CWCanvas.fill) {
        CWCanvas.ctx.fillStyle = s;
        CWCanvas.fill = s;
      }
    },
    setFont: function(px, bold) {
      const f = (bold ? 'bold ' : '') + px + 'px ' + CWCanvas.family;
      if (f !== CWCanvas.font) {
        CWCanvas.ctx.font = f;
        CWCanvas.font = f;
      }
    },
    path: function(x, y, w, h, r) {
      CWCanvas.ctx.beginPath();
      CWCanvas.subpath(x, y, w, h, r, CWCanvas.ctx);
    },
    subpath: function(x, y, w, h, r, ctx) {
      r = Math.max(0, Math.min(r, w / 2, h / 2));
      if (r <= 0) {
        ctx.rect(x, y, w, h);
        return;
      }
      // The browser's own rounded rectangle is drawn as one shape, much
      // faster than a path of arcs.
      if (ctx.roundRect) {
        ctx.roundRect(x, y, w, h, r);
        return;
      }
      ctx.moveTo(x + r, y);
      ctx.arcTo(x + w, y, x + w, y + h, r);
      ctx.arcTo(x + w, y + h, x, y + h, r);
      ctx.arcTo(x, y + h, x, y, r);
      ctx.arcTo(x, y, x + w, y, r);
      ctx.closePath();
    },
    // The border lies inside the rectangle, as on the desktop: the ring
    // between the outline and the outline moved in by the width, filled,
    // which costs the browser less than a stroke.
    ring: function(g, x, y, w, h, r, width, style) {
      g.fillStyle = style;
      g.beginPath();
      CWCanvas.subpath(x, y, w, h, r, g);
      if (w > 2 * width && h > 2 * width) {
        CWCanvas.subpath(x + width, y + width, w - 2 * width, h - 2 * width, Math.max(0, r - width), g);
        g.fill('evenodd');
      } else {
        g.fill();
      }
    },
    dropBackdrop: function() {
      if (CWCanvas.backdrop && CWCanvas.backdrop.close) CWCanvas.backdrop.close();
      CWCanvas.backdrop = null;
    },
    // Styles and fonts are kept to skip needless context changes; a restore
    // brings back older ones, so they are forgotten then.
    forget: function() {
      CWCanvas.fill = '';
      CWCanvas.font = '';
    },
  },

  cw_output_size__deps: ['$CWCanvas'],
  cw_output_size: function(out) {
    HEAP32[out >> 2] = CWCanvas.canvas.width;
    HEAP32[(out >> 2) + 1] = CWCanvas.canvas.height;
  },

  cw_begin__deps: ['$CWCanvas', '$CWSprites'],
  cw_begin: function() {
    CWSprites.release();
    while (CWCanvas.depth > 0) {
      CWCanvas.ctx.restore();
      CWCanvas.depth--;
    }
    CWCanvas.ctx.setTransform(1, 0, 0, 1, CWCanvas.ox, CWCanvas.oy);
    CWCanvas.forget();
  },

  // A kept picture is a canvas of its own, opaque as the page's, so that
  // what is drawn into it has the pixels it would have had there, and a
  // copy of it is a plain blit. The page's tests count what is drawn into
  // them and copied (Module.pictures), and may keep none
  // (Module.keepPictures = false).
  cw_pictures_on: function() {
    return Module['keepPictures'] === false ? 0 : 1;
  },

  cw_picture_make__deps: ['$CWCanvas', '$CWSprites'],
  cw_picture_make: function(id, x, y, w, h) {
    CWSprites.release();
    let p = CWCanvas.pictures.get(id);
    if (!p || p.canvas.width !== w || p.canvas.height !== h) {
      const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(w, h)
                                                           : document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      const ctx = canvas.getContext('2d', {alpha: false});
      if (!ctx) {
        CWCanvas.pictures.delete(id);
        return 0;
      }
      p = {canvas: canvas, ctx: ctx, x: 0, y: 0};
      CWCanvas.pictures.set(id, p);
    }
    p.x = x;
    p.y = y;
    return 1;
  },

  cw_picture_target__deps: ['$CWCanvas', '$CWSprites'],
  cw_picture_target: function(id) {
    CWSprites.release();
    const p = CWCanvas.pictures.get(id);
    if (!p || CWCanvas.ctx !== CWCanvas.main) return;
    CWCanvas.mainDepth = CWCanvas.depth;
    CWCanvas.depth = 0;
    CWCanvas.ctx = p.ctx;
    CWCanvas.ox = -p.x;
    CWCanvas.oy = -p.y;
    CWCanvas.forget();
    Module['pictures'].drawn++;
  },

  cw_canvas_target__deps: ['$CWCanvas', '$CWSprites'],
  cw_canvas_target: function() {
    CWSprites.release();
    if (CWCanvas.ctx === CWCanvas.main) return;
    while (CWCanvas.depth > 0) {
      CWCanvas.ctx.restore();
      CWCanvas.depth--;
    }
    CWCanvas.ctx = CWCanvas.main;
    CWCanvas.depth = CWCanvas.mainDepth;
    CWCanvas.ox = 0;
    CWCanvas.oy = 0;
    CWCanvas.forget();
  },

  cw_picture_copy__deps: ['$CWCanvas', '$CWSprites'],
  cw_picture_copy: function(id) {
    CWSprites.release();
    const p = CWCanvas.pictures.get(id);
    if (!p) return;
    CWCanvas.ctx.drawImage(p.canvas, p.x, p.y);
    Module['pictures'].copied++;
  },

  cw_pictures_drop__deps: ['$CWCanvas'],
  cw_pictures_drop: function() {
    if (CWCanvas.pictures) CWCanvas.pictures.clear();
  },

  cw_fill_rect__deps: ['$CWCanvas', '$CWSprites'],
  cw_fill_rect: function(x, y, w, h, rgba) {
    CWSprites.release();
    CWCanvas.useFill(rgba);
    CWCanvas.ctx.fillRect(x, y, w, h);
  },

  // id: the bitmap the shape is kept as (library_sprites.js); 0 for one too
  // large to keep, filled directly.
  cw_fill_rounded__deps: ['$CWCanvas', '$CWSprites'],
  cw_fill_rounded: function(x, y, w, h, r, rgba, id) {
    CWSprites.release();
    if (id !== 0) {
      CWSprites.hold(x, y, w, h, r, rgba, id);
      return;
    }
    CWCanvas.useFill(rgba);
    CWCanvas.path(x, y, w, h, r);
    CWCanvas.ctx.fill();
  },

  // pair: the bitmap of this border over the face just filled, when that
  // face is its own (0: none).
  cw_stroke_rounded__deps: ['$CWCanvas', '$CWSprites'],
  cw_stroke_rounded: function(x, y, w, h, r, width, rgba, id, pair) {
    if (CWSprites.border(x, y, w, h, r, width, rgba, id, pair)) return;
    const s = CWCanvas.style(rgba);
    CWCanvas.ring(CWCanvas.ctx, x, y, w, h, r, width, s);
    CWCanvas.fill = s;
  },

  cw_fill_text__deps: ['$CWCanvas', '$CWSprites', '$CWText'],
  cw_fill_text: function(ptr, len, x, baseline, px, bold, rgba) {
    CWSprites.release();
    CWCanvas.useFill(rgba);
    CWCanvas.setFont(px, bold);
    CWCanvas.ctx.fillText(CWText.text(ptr, len), x, baseline);
  },

  // The desktop's face advances by whole pixels, glyph by glyph, so a
  // text's width is the sum of each glyph's advance rounded on its own (the
  // desktop's widths, line breaks and sizes, far more closely than the
  // browser's width of the whole text). Summed here in one call, each
  // glyph measured once a face and size.
  cw_text_advances__deps: ['$CWCanvas', '$CWText'],
  cw_text_advances: function(ptr, len, px, bold) {
    CWCanvas.setFont(px, bold);
    let known = CWCanvas.advances.get(CWCanvas.font);
    if (known === undefined) {
      known = new Map();
      CWCanvas.advances.set(CWCanvas.font, known);
    }
    let w = 0;
    for (const glyph of CWText.text(ptr, len)) {
      let a = known.get(glyph);
      if (a === undefined) {
        a = Math.round(CWCanvas.ctx.measureText(glyph).width);
        known.set(glyph, a);
      }
      w += a;
    }
    return w;
  },

  // After the page's face changed.
  cw_text_forget__deps: ['$CWCanvas'],
  cw_text_forget: function() {
    CWCanvas.advances = new Map();
  },

  // Ascent and descent of the face at a size, from a text that reaches both.
  cw_font_metrics__deps: ['$CWCanvas'],
  cw_font_metrics: function(px, bold, out) {
    CWCanvas.setFont(px, bold);
    const m = CWCanvas.ctx.measureText('Ёйg');
    const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : px * 0.93;
    const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : px * 0.24;
    HEAPF64[out >> 3] = ascent;
    HEAPF64[(out >> 3) + 1] = descent;
  },

  cw_push_clip__deps: ['$CWCanvas', '$CWSprites'],
  cw_push_clip: function(x, y, w, h) {
    CWSprites.release();
    const ctx = CWCanvas.ctx;
    ctx.save();
    CWCanvas.depth++;
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },

  cw_pop_clip__deps: ['$CWCanvas', '$CWSprites'],
  cw_pop_clip: function() {
    CWSprites.release();
    if (CWCanvas.depth > 0) {
      CWCanvas.ctx.restore();
      CWCanvas.depth--;
      CWCanvas.forget();
    }
  },

  // The backdrop of an open popup, as one bitmap of the whole canvas: a
  // copy costs the browser much less than the screen and the dimmer drawn
  // again (see backdrop_keeper.h for when it is taken). The page counts
  // takes and copies (Module.backdrops) for its tests.
  cw_backdrop_take__deps: ['$CWCanvas', '$CWSprites'],
  cw_backdrop_take: function() {
    CWSprites.release();
    const c = CWCanvas.canvas;
    if (c.width < 1 || c.height < 1) return 0;
    CWCanvas.dropBackdrop();
    // A bitmap where the browser has them (see library_sprites.js), a canvas
    // of its own elsewhere.
    const offscreen = typeof OffscreenCanvas === 'function';
    const o = offscreen ? new OffscreenCanvas(c.width, c.height) : document.createElement('canvas');
    o.width = c.width;
    o.height = c.height;
    const g = o.getContext('2d', {alpha: false});
    if (!g) return 0;
    g.drawImage(c, 0, 0);
    CWCanvas.backdrop = offscreen ? o.transferToImageBitmap() : o;
    Module['backdrops'].taken++;
    return 1;
  },

  // 0, with nothing drawn, when there is no bitmap (let go by the page).
  cw_backdrop_draw__deps: ['$CWCanvas', '$CWSprites'],
  cw_backdrop_draw: function(x, y, w, h) {
    CWSprites.release();
    const b = CWCanvas.backdrop;
    if (!b) return 0;
    const ctx = CWCanvas.ctx;
    if (x <= 0 && y <= 0 && x + w >= b.width && y + h >= b.height) {
      ctx.drawImage(b, 0, 0);
    } else {
      // The whole bitmap under a clip: the browser copies a part of it
      // faster so than from a source rectangle.
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      ctx.drawImage(b, 0, 0);
      ctx.restore();
      CWCanvas.forget();
    }
    Module['backdrops'].drawn++;
    return 1;
  },

  cw_backdrop_drop__deps: ['$CWCanvas'],
  cw_backdrop_drop: function() {
    CWCanvas.dropBackdrop();
  },

  cw_drawn__deps: ['$CWSprites'],
  cw_drawn: function() {
    CWSprites.release();
    Module['framesDrawn'] = (Module['framesDrawn'] || 0) + 1;
    if (Module['framesDrawn'] === 1) {
      Module['firstFrameMs'] = performance.now();
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
  },
});
