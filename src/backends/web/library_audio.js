// Sound: one AudioBuffer per sound, made at its first play. Every voice goes
// through one soft limiter, like the desktop's mixer, so that loud sums never
// clip. The context exists only after the first touch (see cw_start_audio),
// since browsers refuse to start one earlier.
mergeInto(LibraryManager.library, {
  $CWAudio: {
    context: null,
    bus: null,
    buffers: null,
  },

  cw_play_sound__deps: ['$CWAudio'],
  cw_play_sound: function(key, samples, count, rate, gain) {
    const ctx = CWAudio.context;
    if (!ctx || ctx.state !== 'running') return;
    let buffer = CWAudio.buffers.get(key);
    if (!buffer) {
      buffer = ctx.createBuffer(1, Math.max(count, 1), rate);
      buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
      CWAudio.buffers.set(key, buffer);
    }
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    const level = ctx.createGain();
    level.gain.value = gain;
    source.connect(level);
    level.connect(CWAudio.bus);
    source.start();
  },

  cw_start_audio__deps: ['$CWAudio'],
  cw_start_audio: function() {
    if (!CWAudio.context) {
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
      CWAudio.buffers = new Map();
      CWAudio.context = ctx;
      CWAudio.bus = bus;
    }
    if (CWAudio.context.state === 'suspended') CWAudio.context.resume();
  },
});
