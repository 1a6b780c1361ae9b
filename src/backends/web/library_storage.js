// The byte store: the game's files in IndexedDB, one record a file holding
// its bytes as they are (a Uint8Array). Every record is read into memory
// before the game starts, so the game's reads stay synchronous; each change
// is in memory at once and goes to disk in a transaction of its own, started
// at once, with strict durability (flushed to disk before it completes). A
// change counts as done only when its transaction completes.
//
// Where the browser gives no storage, or a transaction fails (a full quota),
// the game plays on what is in memory for the rest of the session, and the
// page says that progress will not be kept; nothing more reaches the disk,
// so what is there stays a state the game wrote, whole.
//
// One tab at a time: a second tab of the game waits, writing nothing, and
// says so, until the first one closes (a Web Lock held for the page's life).
mergeInto(LibraryManager.library, {
  // Started as the glue is read, while the wasm still downloads and
  // compiles: the game's start waits for the records (a run dependency),
  // not for the store to begin opening.
  $CWStore__postset: 'CWStore.start();',
  $CWStore: {
    files: null,  // name -> Uint8Array: what the game reads
    db: null,
    keeping: false,  // true while changes reach IndexedDB
    queued: null,  // name -> Uint8Array, or null for a removal, not yet sent
    queuedChanges: 0,
    busy: 0,  // transactions under way
    asked: 0,  // changes that were to reach the disk
    done: 0,  // of those, the ones whose transaction completed
    state: 'starting',  // then 'kept', 'session' or 'elsewhere'

    start: function() {
      CWStore.files = new Map();
      CWStore.queued = new Map();
      window.crosswordStore = function() {
        return {state: CWStore.state, asked: CWStore.asked, done: CWStore.done};
      };
      // What is asked for is sent before a page that hides may be frozen or
      // killed: nothing waits behind a transaction under way then.
      document.addEventListener('visibilitychange', function() {
        if (document.hidden) CWStore.commit();
      });
      window.addEventListener('pagehide', function() { CWStore.commit(); });
      addRunDependency('cw-store');
      const go = function() {
        CWStore.load().then(function() {
          Module['storeReadyMs'] = performance.now();
          removeRunDependency('cw-store');
        });
      };
      const locks = navigator.locks;
      if (!locks || !locks.request) {
        go();
        return;
      }
      const held = function() {
        go();
        return new Promise(function() {});  // kept until the page goes
      };
      locks.request('crossword-game', {ifAvailable: true}, function(lock) {
        if (lock) return held();
        CWStore.state = 'elsewhere';
        if (Module['onOtherTab']) Module['onOtherTab'](true);
        locks.request('crossword-game', function() {
          if (Module['onOtherTab']) Module['onOtherTab'](false);
          return held();
        });
        return undefined;
      }).catch(go);
    },

    load: function() {
      return CWStore.open().then(function(db) {
        CWStore.db = db;
        db.onversionchange = function() { db.close(); };
        return CWStore.readAll(db);
      }).then(function() {
        CWStore.keeping = true;
        CWStore.state = 'kept';
      }, function() {
        // No IndexedDB here: what an earlier version left, for this session.
        CWStore.readLegacy(CWStore.files);
        CWStore.refuse();
      });
    },

    open: function() {
      return new Promise(function(resolve, reject) {
        let req;
        try {
          req = indexedDB.open('crossword', 1);
        } catch (e) {
          reject(e);
          return;
        }
        req.onupgradeneeded = function() {
          req.result.createObjectStore('files');
          req.result.createObjectStore('meta');
        };
        req.onsuccess = function() { resolve(req.result); };
        req.onerror = function() { reject(req.error); };
      });
    },

    // Every record into memory; on the first start, what localStorage held
    // moves over in one transaction, and localStorage is left as it was.
    readAll: function(db) {
      return new Promise(function(resolve, reject) {
        const tx = db.transaction(['files', 'meta'], 'readonly');
        let moved = false;
        const cursor = tx.objectStore('files').openCursor();
        cursor.onsuccess = function() {
          const c = cursor.result;
          if (!c) return;
          CWStore.files.set(String(c.key), CWStore.bytes(c.value));
          c.continue();
        };
        const flag = tx.objectStore('meta').get('moved-from-local-storage');
        flag.onsuccess = function() { moved = flag.result === true; };
        tx.oncomplete = function() { resolve(moved); };
        tx.onabort = function() { reject(tx.error); };
      }).then(function(moved) {
        if (moved) return undefined;
        const legacy = new Map();
        CWStore.readLegacy(legacy);
        // Nothing to move: a first visit starts without a write to wait for.
        if (legacy.size === 0) return undefined;
        return new Promise(function(resolve, reject) {
          const tx = db.transaction(['files', 'meta'], 'readwrite', {durability: 'strict'});
          const files = tx.objectStore('files');
          legacy.forEach(function(bytes, name) {
            if (!CWStore.files.has(name)) files.put(bytes, name);
          });
          tx.objectStore('meta').put(true, 'moved-from-local-storage');
          tx.oncomplete = function() {
            legacy.forEach(function(bytes, name) {
              if (!CWStore.files.has(name)) CWStore.files.set(name, bytes);
            });
            resolve();
          };
          tx.onabort = function() { reject(tx.error); };
        });
      });
    },

    readLegacy: function(into) {
      try {
        const ls = window.localStorage;
        for (let i = 0; i < ls.length; i++) {
          const key = ls.key(i);
          if (!key || !key.startsWith('crossword/')) continue;
          const name = key.slice('crossword/'.length);
          if (!into.has(name)) into.set(name, CWStore.bytes(ls.getItem(key)));
        }
      } catch (e) {
        // no storage at all: nothing to read
      }
    },

    // A record as bytes. The earlier store kept one byte a character; an
    // entry edited by hand with characters past that range is taken as the
    // UTF-8 of its text, as the same text saved in a desktop file reads.
    bytes: function(value) {
      if (value instanceof Uint8Array) return value;
      if (value instanceof ArrayBuffer) return new Uint8Array(value);
      const text = String(value);
      for (let i = 0; i < text.length; i++) {
        if (text.charCodeAt(i) > 255) return new TextEncoder().encode(text);
      }
      const out = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i++) out[i] = text.charCodeAt(i);
      return out;
    },

    // A change (bytes, or null for a removal): in memory at once, and on its
    // way to the disk while the disk takes them.
    change: function(name, bytes) {
      if (bytes) {
        CWStore.files.set(name, bytes);
      } else {
        CWStore.files.delete(name);
      }
      if (!CWStore.keeping) return;
      CWStore.asked++;
      CWStore.queued.set(name, bytes);
      CWStore.queuedChanges++;
      if (CWStore.busy === 0 || document.hidden) CWStore.commit();
    },

    // What is queued, as one transaction: changes made while another was
    // under way go together, all or none, after it.
    commit: function() {
      if (!CWStore.keeping || CWStore.queued.size === 0) return;
      const batch = CWStore.queued;
      const changes = CWStore.queuedChanges;
      CWStore.queued = new Map();
      CWStore.queuedChanges = 0;
      let tx;
      try {
        tx = CWStore.db.transaction(['files'], 'readwrite', {durability: 'strict'});
        const files = tx.objectStore('files');
        batch.forEach(function(bytes, name) {
          if (bytes) {
            files.put(bytes, name);
          } else {
            files.delete(name);
          }
        });
      } catch (e) {
        CWStore.refuse();
        return;
      }
      CWStore.busy++;
      tx.oncomplete = function() {
        CWStore.busy--;
        CWStore.done += changes;
        CWStore.commit();
      };
      tx.onabort = function() {
        CWStore.busy--;
        CWStore.refuse();
      };
    },

    refuse: function() {
      if (CWStore.state === 'session') return;
      CWStore.state = 'session';
      CWStore.keeping = false;
      CWStore.queued.clear();
      if (Module['onStorageFailed']) Module['onStorageFailed']();
    },
  },

  cw_store_read__deps: ['$CWText', '$CWStore'],
  cw_store_read: function(ptr, len, out_len) {
    const bytes = CWStore.files.get(CWText.text(ptr, len));
    if (!bytes) return 0;
    const data = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, data);
    HEAP32[out_len >> 2] = bytes.length;
    return data;
  },

  cw_store_write__deps: ['$CWText', '$CWStore'],
  cw_store_write: function(ptr, len, data, size) {
    CWStore.change(CWText.text(ptr, len), HEAPU8.slice(data, data + size));
    return 1;
  },

  cw_store_remove__deps: ['$CWText', '$CWStore'],
  cw_store_remove: function(ptr, len) {
    CWStore.change(CWText.text(ptr, len), null);
    return 1;
  },

  cw_store_exists__deps: ['$CWText', '$CWStore'],
  cw_store_exists: function(ptr, len) {
    return CWStore.files.has(CWText.text(ptr, len)) ? 1 : 0;
  },
});
