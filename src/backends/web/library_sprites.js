// Software raster spends most of a frame turning the same small rounded
// shapes (squares, keys, their borders) into coverage again and again. Each
// is drawn once into a bitmap of its own and then copied, which is a plain
// blit: shapes sit on whole pixels (see web_canvas.cpp), so the copy has the
// pixels the fill would have had. Which shapes are kept, by what, and for
// how long is the C++ side's (core::ShapeCache, as on the desktop): it names
// each bitmap by a number, and lets go of it with cw_sprite_drop.
mergeInto(LibraryManager.library, {
  $CWSprites__deps: ['$CWCanvas'],
  $CWSprites: {
    sprites: null,
    held: null,
    reset: function() {
      CWSprites.sprites = new Map();
      CWSprites.held = null;
    },
    // Copies bitmap `id`, painting it first when the page has not got it.
    draw: function(id, x, y, w, h, paint) {
      let c = CWSprites.sprites.get(id);
      if (c === undefined) {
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
        CWSprites.sprites.set(id, c);
      }
      CWCanvas.ctx.drawImage(c, x, y);
    },
    drop: function(id) {
      const c = CWSprites.sprites.get(id);
      if (c && c.close) c.close();
      CWSprites.sprites.delete(id);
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
    hold: function(x, y, w, h, r, rgba, id) {
      CWSprites.held = {x: x, y: y, w: w, h: h, r: r, rgba: rgba, id: id};
    },
    release: function() {
      const f = CWSprites.held;
      if (f === null) return;
      CWSprites.held = null;
      CWSprites.draw(f.id, f.x, f.y, f.w, f.h, function(g) {
        CWSprites.drawFace(g, f);
      });
    },
    // Draws border `id` from the cache, as the pair `pair` with the held
    // face under it when that is its own; false when the border is not
    // kept (id 0; the held face is drawn all the same).
    border: function(x, y, w, h, r, width, rgba, id, pair) {
      const s = CWCanvas.style(rgba);
      const face = CWSprites.held;
      CWSprites.held = null;
      if (pair !== 0 && face && face.x === x && face.y === y && face.w === w && face.h === h) {
        // A face and its border, the commonest pair, make one copy.
        CWSprites.draw(pair, x, y, w, h, function(g) {
          CWSprites.drawFace(g, face);
          CWCanvas.ring(g, 0, 0, w, h, r, width, s);
        });
        return true;
      }
      if (face) CWSprites.draw(face.id, face.x, face.y, face.w, face.h, function(g) {
        CWSprites.drawFace(g, face);
      });
      if (id === 0) return false;
      CWSprites.draw(id, x, y, w, h, function(g) {
        CWCanvas.ring(g, 0, 0, w, h, r, width, s);
      });
      return true;
    },
  },

  cw_sprite_drop__deps: ['$CWSprites'],
  cw_sprite_drop: function(id) {
    CWSprites.drop(id);
  },
});
