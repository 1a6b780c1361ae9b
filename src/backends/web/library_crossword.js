// The browser side of the web backend, its core: the page's hooks and the
// text that C++ passes as UTF-8 bytes. The rest lives beside it, one file a
// concern (canvas, sprites, timers, audio, speech, storage); C++ calls every
// function by name (see web_js.h).
mergeInto(LibraryManager.library, {
  $CWText: {
    // Made at attach time: the library is compiled to text, objects too.
    decoder: null,
    text: function(ptr, len) {
      return CWText.decoder.decode(HEAPU8.subarray(ptr, ptr + len));
    },
  },

  cw_attach__deps: ['$CWText', '$CWCanvas', '$CWSprites', '$CWSpeech'],
  cw_attach: function() {
    CWText.decoder = new TextDecoder('utf-8');
    CWSprites.reset();
    CWCanvas.attach(document.getElementById('game'), Module['fontFamily'] || 'sans-serif');
    CWSpeech.warm();
  },

  cw_print__deps: ['$CWText'],
  cw_print: function(ptr, len) {
    console.log(CWText.text(ptr, len));
  },

  cw_open_url__deps: ['$CWText'],
  // "#name" opens a panel of the page itself; anything else a new tab.
  cw_open_url: function(ptr, len) {
    const url = CWText.text(ptr, len);
    if (url.charAt(0) === '#') {
      if (Module['onPanel']) Module['onPanel'](url.slice(1));
      return;
    }
    window.open(url, '_blank', 'noopener');
  },

  cw_quit: function() {
    if (Module['onQuit']) Module['onQuit']();
  },

  cw_push_back_entry: function() {
    if (Module['pushBackEntry']) Module['pushBackEntry']();
  },

  cw_announce__deps: ['$CWText'],
  cw_announce: function(ptr, len) {
    if (Module['onAnnounce']) Module['onAnnounce'](CWText.text(ptr, len));
  },

  // The page hands over the packed data it has before the start, if any.
  cw_data_before_start: function(game) {
    if (Module['onDataBeforeStart']) Module['onDataBeforeStart'](game);
  },

  // The page gives its canvas's size before the first screen is built, so
  // that it is laid out once, for the page's shape (see index.html).
  cw_before_start: function(game) {
    if (Module['onBeforeStart']) Module['onBeforeStart'](game);
  },

  // A screen waits for data the page has not fetched yet: a puzzle's
  // (its number) or the whole (0). The page answers with web_puzzle_data
  // or web_data, or web_data_failed.
  cw_want_data: function(puzzle) {
    if (Module['onWantData']) Module['onWantData'](puzzle);
  },

  // The page learns where the game lives, and starts it (see index.html).
  cw_ready: function(game, loop) {
    Module['onReady'](game, loop);
  },
});
