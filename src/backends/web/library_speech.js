// Speech: the browser's own Russian voice, when it has one.
mergeInto(LibraryManager.library, {
  $CWSpeech: {
    // Browsers list their voices only some time after the first ask: asked
    // at attach time, the Russian one is known by the first word a player
    // taps.
    warm: function() {
      if (window.speechSynthesis) speechSynthesis.getVoices();
    },
  },

  cw_speak__deps: ['$CWText'],
  cw_speak: function(ptr, len) {
    if (!window.speechSynthesis || !window.SpeechSynthesisUtterance) return 0;
    const voice = speechSynthesis.getVoices().find(function(v) {
      return v.lang && v.lang.toLowerCase().replace('_', '-').startsWith('ru');
    });
    if (!voice) return 0;
    const u = new SpeechSynthesisUtterance(CWText.text(ptr, len));
    u.voice = voice;
    u.lang = voice.lang;
    speechSynthesis.cancel();
    speechSynthesis.speak(u);
    return 1;
  },
});
