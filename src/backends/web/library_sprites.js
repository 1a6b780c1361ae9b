// Software raster spends most of a frame turning the same small rounded
// shapes (squares, keys, their borders) into coverage again and again. Each
// is drawn once into a bitmap of its own and then copied, which is a plain
// blit: shapes sit on whole pixels (see web_canvas.cpp), so the copy has the
// pixels the fill would have had. Large shapes are filled directly, as their
// edges cost little beside their area.
mergeInto(LibraryManager.library, {
  $CWSprites__deps: ['$CWCanvas'],
  $CWSprites: {
    sprites: null,
    pixels: 0,
    held: null,
    reset: function() {
      CWSprites.sprites = new Map();
      CWSprites.pixels = 0;
      CWSprites.held = null;
    },
    small: function(w, h) {
      return w >= 1 && h >= 1 && w * h <= 160 * 160;
    },
    draw: function(key, x, y, w, h, paint) {
      let c = CWSprites.sprites.get(key);
      if (c === undefined) {
        if (CWSprites.pixels + w * h > 4000000) {
          CWSprites.sprites.forEach(function(b) {
            if (b.close) b.close();
          });
          CWSprites.sprites.clear();
          CWSprites.pixels = 0;
        }
        // A bitmap, not a canvas: drawing a canvas makes the browser look
        // for a fresh snapshot of it on every copy.
        if (typeof OffscreenCanvas === 'function') {
          const o = new OffscreenCanvas(w, h);
          paint(o.getContext('2d'));
          c = o.transferToImageBitmap();
        } else {
          c = document.createElement('canvas');
          c.width = w;
          c.height = h;
          paint(c.getContext('2d'));
        }
        CWSprites.sprites.set(key, c);
        CWSprites.pixels += w * h;
      }
      CWCanvas.ctx.drawImage(c, x, y);
    },
    faceKey: function(f) {
      return f.w + ',' + f.h + ',' + f.r + ',' + f.rgba;
    },
    drawFace: function(g, f) {
      g.fillStyle = CWCanvas.style(f.rgba);
      g.beginPath();
      CWCanvas.subpath(0, 0, f.w, f.h, f.r, g);
      g.fill();
    },
    // A small face is held back until the next call, which is most often
    // its own border: the pair is then copied as one. Every other call that
    // draws, and the frame's end, draws a held face first.
    hold: function(x, y, w, h, r, rgba) {
      CWSprites.held = {x: x, y: y, w: w, h: h, r: r, rgba: rgba};
    },
    release: function() {
      const f = CWSprites.held;
      if (f === null) return;
      CWSprites.held = null;
      CWSprites.draw(CWSprites.faceKey(f), f.x, f.y, f.w, f.h, function(g) {
        CWSprites.drawFace(g, f);
      });
    },
    // Draws a border from the cache, with the held face under it when that
    // is its own; false when the border is too large to cache (the held
    // face is drawn all the same).
    border: function(x, y, w, h, r, width, rgba) {
      const s = CWCanvas.style(rgba);
      const key = w + ',' + h + ',' + r + ',' + rgba + ',' + width;
      const face = CWSprites.held;
      CWSprites.held = null;
      if (face && face.x === x && face.y === y && face.w === w && face.h === h) {
        // A face and its border, the commonest pair, make one copy.
        CWSprites.draw(CWSprites.faceKey(face) + ';' + key, x, y, w, h, function(g) {
          CWSprites.drawFace(g, face);
          CWCanvas.ring(g, 0, 0, w, h, r, width, s);
        });
        return true;
      }
      if (face) CWSprites.draw(CWSprites.faceKey(face), face.x, face.y, face.w, face.h, function(g) {
        CWSprites.drawFace(g, face);
      });
      if (CWSprites.small(w, h)) {
        CWSprites.draw(key, x, y, w, h, function(g) {
          CWCanvas.ring(g, 0, 0, w, h, r, width, s);
        });
        return true;
      }
      return false;
    },
  },
});
