// The byte store: one localStorage entry per file, bytes kept one to a char
// code. Any failure (no storage at all, private mode, quota) reads as nothing
// or reports the write as failed; it never throws into the game.
mergeInto(LibraryManager.library, {
  cw_store_read__deps: ['$CWText'],
  cw_store_read: function(ptr, len, out_len) {
    let value = null;
    try {
      value = window.localStorage.getItem('crossword/' + CWText.text(ptr, len));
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

  cw_store_write__deps: ['$CWText'],
  cw_store_write: function(ptr, len, data, size) {
    const bytes = HEAPU8.subarray(data, data + size);
    let text = '';
    for (let i = 0; i < size; i += 8192)
      text += String.fromCharCode.apply(null, bytes.subarray(i, Math.min(i + 8192, size)));
    try {
      window.localStorage.setItem('crossword/' + CWText.text(ptr, len), text);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  cw_store_remove__deps: ['$CWText'],
  cw_store_remove: function(ptr, len) {
    try {
      window.localStorage.removeItem('crossword/' + CWText.text(ptr, len));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  cw_store_exists__deps: ['$CWText'],
  cw_store_exists: function(ptr, len) {
    try {
      return window.localStorage.getItem('crossword/' + CWText.text(ptr, len)) !== null ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  cw_storage_failed: function() {
    if (Module['onStorageFailed']) Module['onStorageFailed']();
  },
});
