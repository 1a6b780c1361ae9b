// The browser side of the web backend: the 2D context, the frame and wake
// timers, sound, speech and the byte store. C++ calls these functions by name
// (see web_js.h); everything here works in physical canvas pixels.
mergeInto(LibraryManager.library, {
  $CW: {
    canvas: null,
    ctx: null,
    family: 'sans-serif',
    fill: '',
    font: '',
    depth: 0,
    // Made at attach time: the library is compiled to text, objects too.
    styles: null,
    decoder: null,
    frameRequest: 0,
    wakeTimer: 0,
    audio: null,
    shaper: null,
    buffers: null,
    sprites: null,
    spritePixels: 0,
    held: null,
    style: function(rgba) {
      let s = CW.styles.get(rgba);
      if (s === undefined) {
        const r = rgba >>> 24, g = (rgba >>> 16) & 255, b = (rgba >>> 8) & 255, a = rgba & 255;
        s = a === 255 ? 'rgb(' + r + ',' + g + ',' + b + ')'
                      : 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')';
        CW.styles.set(rgba, s);
      }
      return s;
    },
    text: function(ptr, len) {
      return CW.decoder.decode(HEAPU8.subarray(ptr, ptr + len));
    },
    setFont: function(px, bold) {
      const f = (bold ? 'bold ' : '') + px + 'px ' + CW.family;
      if (f !== CW.font) {
        CW.ctx.font = f;
        CW.font = f;
      }
    },
    path: function(x, y, w, h, r) {
      CW.ctx.beginPath();
      CW.subpath(x, y, w, h, r, CW.ctx);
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
    // Software raster spends most of a frame turning the same small rounded
    // shapes (squares, keys, their borders) into coverage again and again.
    // Each is drawn once into a bitmap of its own and then copied, which is
    // a plain blit: shapes sit on whole pixels (see web_canvas.cpp), so the
    // copy has the pixels the fill would have had. Large shapes are filled
    // directly, as their edges cost little beside their area.
    small: function(w, h) {
      return w >= 1 && h >= 1 && w * h <= 160 * 160;
    },
    drawSprite: function(key, x, y, w, h, draw) {
      let c = CW.sprites.get(key);
      if (c === undefined) {
        if (CW.spritePixels + w * h > 4000000) {
          CW.sprites.forEach(function(b) {
            if (b.close) b.close();
          });
          CW.sprites.clear();
          CW.spritePixels = 0;
        }
        // A bitmap, not a canvas: drawing a canvas makes the browser look
        // for a fresh snapshot of it on every copy.
        if (typeof OffscreenCanvas === 'function') {
          const o = new OffscreenCanvas(w, h);
          draw(o.getContext('2d'));
          c = o.transferToImageBitmap();
        } else {
          c = document.createElement('canvas');
          c.width = w;
          c.height = h;
          draw(c.getContext('2d'));
        }
        CW.sprites.set(key, c);
        CW.spritePixels += w * h;
      }
      CW.ctx.drawImage(c, x, y);
    },
    faceKey: function(f) {
      return f.w + ',' + f.h + ',' + f.r + ',' + f.rgba;
    },
    drawFace: function(g, f) {
      g.fillStyle = CW.style(f.rgba);
      g.beginPath();
      CW.subpath(0, 0, f.w, f.h, f.r, g);
      g.fill();
    },
    // A small face is held back until the next call, which is most often
    // its own border: the pair is then copied as one. Every other call
    // that draws, and the frame's end, draws a held face first.
    release: function() {
      const f = CW.held;
      if (f === null) return;
      CW.held = null;
      CW.drawSprite(CW.faceKey(f), f.x, f.y, f.w, f.h, function(g) {
        CW.drawFace(g, f);
      });
    },
    // Styles and fonts are kept to skip needless context changes; a restore
    // brings back older ones, so they are forgotten then.
    forget: function() {
      CW.fill = '';
      CW.font = '';
    },
  },

  cw_attach__deps: ['$CW'],
  cw_attach: function() {
    CW.styles = new Map();
    CW.sprites = new Map();
    CW.spritePixels = 0;
    CW.held = null;
    CW.decoder = new TextDecoder('utf-8');
    CW.buffers = new Map();
    CW.canvas = document.getElementById('game');
    CW.ctx = CW.canvas.getContext('2d', {alpha: false});
    CW.family = (Module['fontFamily'] || 'sans-serif');
    CW.forget();
    // Browsers list their voices only some time after the first ask: asked
    // now, the Russian one is known by the first word a player taps.
    if (window.speechSynthesis) speechSynthesis.getVoices();
  },

  cw_output_size__deps: ['$CW'],
  cw_output_size: function(out) {
    HEAP32[out >> 2] = CW.canvas.width;
    HEAP32[(out >> 2) + 1] = CW.canvas.height;
  },

  cw_begin__deps: ['$CW'],
  cw_begin: function() {
    CW.release();
    while (CW.depth > 0) {
      CW.ctx.restore();
      CW.depth--;
    }
    CW.ctx.setTransform(1, 0, 0, 1, 0, 0);
    CW.forget();
  },

  cw_fill_rect__deps: ['$CW'],
  cw_fill_rect: function(x, y, w, h, rgba) {
    CW.release();
    const s = CW.style(rgba);
    if (s !== CW.fill) {
      CW.ctx.fillStyle = s;
      CW.fill = s;
    }
    CW.ctx.fillRect(x, y, w, h);
  },

  cw_fill_rounded__deps: ['$CW'],
  cw_fill_rounded: function(x, y, w, h, r, rgba) {
    CW.release();
    if (CW.small(w, h)) {
      CW.held = {x: x, y: y, w: w, h: h, r: r, rgba: rgba};
      return;
    }
    const s = CW.style(rgba);
    if (s !== CW.fill) {
      CW.ctx.fillStyle = s;
      CW.fill = s;
    }
    CW.path(x, y, w, h, r);
    CW.ctx.fill();
  },

  // The border lies inside the rectangle, as on the desktop: the ring
  // between the outline and the outline moved in by the width, filled,
  // which costs the browser less than a stroke.
  cw_stroke_rounded__deps: ['$CW'],
  cw_stroke_rounded: function(x, y, w, h, r, width, rgba) {
    const s = CW.style(rgba);
    const ring = function(g, x, y) {
      g.fillStyle = s;
      g.beginPath();
      CW.subpath(x, y, w, h, r, g);
      if (w > 2 * width && h > 2 * width) {
        CW.subpath(x + width, y + width, w - 2 * width, h - 2 * width, Math.max(0, r - width), g);
        g.fill('evenodd');
      } else {
        g.fill();
      }
    };
    const key = w + ',' + h + ',' + r + ',' + rgba + ',' + width;
    const face = CW.held;
    CW.held = null;
    if (face && face.x === x && face.y === y && face.w === w && face.h === h) {
      // A face and its border, the commonest pair, make one copy.
      CW.drawSprite(CW.faceKey(face) + ';' + key, x, y, w, h, function(g) {
        CW.drawFace(g, face);
        ring(g, 0, 0);
      });
      return;
    }
    if (face) CW.drawSprite(CW.faceKey(face), face.x, face.y, face.w, face.h, function(g) {
      CW.drawFace(g, face);
    });
    if (CW.small(w, h)) {
      CW.drawSprite(key, x, y, w, h, function(g) {
        ring(g, 0, 0);
      });
      return;
    }
    ring(CW.ctx, x, y);
    CW.fill = s;
  },

  cw_fill_text__deps: ['$CW'],
  cw_fill_text: function(ptr, len, x, baseline, px, bold, rgba) {
    CW.release();
    const s = CW.style(rgba);
    if (s !== CW.fill) {
      CW.ctx.fillStyle = s;
      CW.fill = s;
    }
    CW.setFont(px, bold);
    CW.ctx.fillText(CW.text(ptr, len), x, baseline);
  },

  cw_text_width__deps: ['$CW'],
  cw_text_width: function(ptr, len, px, bold) {
    CW.setFont(px, bold);
    return CW.ctx.measureText(CW.text(ptr, len)).width;
  },

  // Ascent and descent of the face at a size, from a text that reaches both.
  cw_font_metrics__deps: ['$CW'],
  cw_font_metrics: function(px, bold, out) {
    CW.setFont(px, bold);
    const m = CW.ctx.measureText('Ёйg');
    const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : px * 0.93;
    const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : px * 0.24;
    HEAPF64[out >> 3] = ascent;
    HEAPF64[(out >> 3) + 1] = descent;
  },

  cw_push_clip__deps: ['$CW'],
  cw_push_clip: function(x, y, w, h) {
    CW.release();
    const ctx = CW.ctx;
    ctx.save();
    CW.depth++;
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },

  cw_pop_clip__deps: ['$CW'],
  cw_pop_clip: function() {
    CW.release();
    if (CW.depth > 0) {
      CW.ctx.restore();
      CW.depth--;
      CW.forget();
    }
  },

  cw_request_frame__deps: ['$CW'],
  cw_request_frame: function(loop) {
    if (CW.frameRequest) return;
    CW.frameRequest = requestAnimationFrame(function(now) {
      CW.frameRequest = 0;
      Module['rafCount'] = (Module['rafCount'] || 0) + 1;
      Module['_web_animation_frame'](loop, now);
    });
  },

  cw_set_wake__deps: ['$CW'],
  cw_set_wake: function(loop, ms) {
    if (CW.wakeTimer) clearTimeout(CW.wakeTimer);
    CW.wakeTimer = 0;
    if (ms < 0) return;
    CW.wakeTimer = setTimeout(function() {
      CW.wakeTimer = 0;
      Module['_web_wake'](loop);
    }, ms);
  },

  cw_now_ms: function() {
    return performance.now();
  },

  cw_local_date: function(out) {
    const d = new Date();
    HEAP32[out >> 2] = d.getFullYear();
    HEAP32[(out >> 2) + 1] = d.getMonth() + 1;
    HEAP32[(out >> 2) + 2] = d.getDate();
  },

  cw_print__deps: ['$CW'],
  cw_print: function(ptr, len) {
    console.log(CW.text(ptr, len));
  },

  cw_open_url__deps: ['$CW'],
  cw_open_url: function(ptr, len) {
    window.open(CW.text(ptr, len), '_blank', 'noopener');
  },

  cw_quit: function() {
    if (Module['onQuit']) Module['onQuit']();
  },

  // Sound: one AudioBuffer per sound, made at its first play. Every voice
  // goes through one soft limiter, like the desktop's mixer, so that loud
  // sums never clip. The context exists only after the first touch (see
  // cw_start_audio), since browsers refuse to start one earlier.
  cw_play_sound__deps: ['$CW'],
  cw_play_sound: function(key, samples, count, rate, gain) {
    const ctx = CW.audio;
    if (!ctx || ctx.state !== 'running') return;
    let buffer = CW.buffers.get(key);
    if (!buffer) {
      buffer = ctx.createBuffer(1, Math.max(count, 1), rate);
      buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
      CW.buffers.set(key, buffer);
    }
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    const level = ctx.createGain();
    level.gain.value = gain;
    source.connect(level);
    level.connect(CW.shaper);
    source.start();
  },

  cw_start_audio__deps: ['$CW'],
  cw_start_audio: function() {
    if (!CW.audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      const ctx = new Context();
      // The limiter's input is scaled down by the headroom, so that sums up
      // to that many times full scale still fall inside its curve.
      const headroom = 8;
      const bus = ctx.createGain();
      bus.gain.value = 1 / headroom;
      const shaper = ctx.createWaveShaper();
      const n = 4097;
      const curve = new Float32Array(n);
      for (let i = 0; i < n; i++) curve[i] = Math.tanh(((i / (n - 1)) * 2 - 1) * headroom);
      shaper.curve = curve;
      bus.connect(shaper);
      shaper.connect(ctx.destination);
      CW.audio = ctx;
      CW.shaper = bus;
    }
    if (CW.audio.state === 'suspended') CW.audio.resume();
  },

  cw_speak__deps: ['$CW'],
  cw_speak: function(ptr, len) {
    if (!window.speechSynthesis || !window.SpeechSynthesisUtterance) return 0;
    const voice = speechSynthesis.getVoices().find(function(v) {
      return v.lang && v.lang.toLowerCase().replace('_', '-').startsWith('ru');
    });
    if (!voice) return 0;
    const u = new SpeechSynthesisUtterance(CW.text(ptr, len));
    u.voice = voice;
    u.lang = voice.lang;
    speechSynthesis.cancel();
    speechSynthesis.speak(u);
    return 1;
  },

  // The byte store: one localStorage entry per file, bytes kept one to a
  // char code. Any failure (no storage at all, private mode, quota) reads as
  // nothing or reports the write as failed; it never throws into the game.
  cw_store_read__deps: ['$CW'],
  cw_store_read: function(ptr, len, out_len) {
    let value = null;
    try {
      value = window.localStorage.getItem('crossword/' + CW.text(ptr, len));
    } catch (e) {
      value = null;
    }
    if (value === null) return 0;
    const n = value.length;
    const data = _malloc(n + 1);
    for (let i = 0; i < n; i++) HEAPU8[data + i] = value.charCodeAt(i) & 255;
    HEAP32[out_len >> 2] = n;
    return data;
  },

  cw_store_write__deps: ['$CW'],
  cw_store_write: function(ptr, len, data, size) {
    const bytes = HEAPU8.subarray(data, data + size);
    let text = '';
    for (let i = 0; i < size; i += 8192)
      text += String.fromCharCode.apply(null, bytes.subarray(i, Math.min(i + 8192, size)));
    try {
      window.localStorage.setItem('crossword/' + CW.text(ptr, len), text);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  cw_store_remove__deps: ['$CW'],
  cw_store_remove: function(ptr, len) {
    try {
      window.localStorage.removeItem('crossword/' + CW.text(ptr, len));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  cw_store_exists__deps: ['$CW'],
  cw_store_exists: function(ptr, len) {
    try {
      return window.localStorage.getItem('crossword/' + CW.text(ptr, len)) !== null ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  cw_storage_failed: function() {
    if (Module['onStorageFailed']) Module['onStorageFailed']();
  },

  cw_drawn__deps: ['$CW'],
  cw_drawn: function() {
    CW.release();
    Module['framesDrawn'] = (Module['framesDrawn'] || 0) + 1;
    if (Module['framesDrawn'] === 1) {
      Module['firstFrameMs'] = performance.now();
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
  },

  cw_push_back_entry: function() {
    if (Module['pushBackEntry']) Module['pushBackEntry']();
  },

  // The page learns where the game lives, and starts it (see index.html).
  cw_ready: function(game, loop) {
    Module['onReady'](game, loop);
  },
});
