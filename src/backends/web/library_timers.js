// Time: the frame and wake timers, the clock and the local date.
mergeInto(LibraryManager.library, {
  $CWTimers: {
    frameRequest: 0,
    wakeTimer: 0,
  },

  cw_request_frame__deps: ['$CWTimers'],
  cw_request_frame: function(loop) {
    if (CWTimers.frameRequest) return;
    CWTimers.frameRequest = requestAnimationFrame(function(now) {
      CWTimers.frameRequest = 0;
      Module['rafCount'] = (Module['rafCount'] || 0) + 1;
      Module['_web_animation_frame'](loop, now);
    });
  },

  cw_after_frame: function(loop) {
    setTimeout(function() { Module['_web_after_frame'](loop); }, 0);
  },

  cw_set_wake__deps: ['$CWTimers'],
  cw_set_wake: function(loop, ms) {
    if (CWTimers.wakeTimer) clearTimeout(CWTimers.wakeTimer);
    CWTimers.wakeTimer = 0;
    if (ms < 0) return;
    CWTimers.wakeTimer = setTimeout(function() {
      CWTimers.wakeTimer = 0;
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
});
