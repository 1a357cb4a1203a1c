// The page's storage for the game's entries (the preferences under "tressrun/", the notification
// schedule under "tressrun-schedule/"), read before the game starts and kept as it changes.
//
// A phone's system kills a browser without warning, and localStorage reaches the disk seconds
// after it is written: so the entries live in IndexedDB, and every commit asks for strict
// durability, which completes only once the change is on disk. The changes of one task (a frame)
// go in one transaction, so values written together (a purchase's coins and its bought flag) are
// kept together or not at all. A refused commit (storage full or blocked) is kept and tried again
// with the next change and when the page is hidden; the game hears how many were refused.
//
// localStorage holds a copy of every entry, made anew at each launch from the database: the first
// launch with IndexedDB takes over what it held (in the transaction that creates the database),
// and where IndexedDB cannot be opened (a browser that refuses it) the copy is what the session
// reads and writes, marked so that the next launch with IndexedDB takes it over. Under node (the
// driver) a map lasts for the run.
(function () {
  'use strict';
  // (No destructuring here: the module's minifier garbles it.)
  const DATABASE = 'tressrun';
  const ENTRIES = 'entries';
  const PREFIXES = ['tressrun/', 'tressrun-schedule/'];
  // Set in localStorage by a session that kept its entries there alone: they are newer than the
  // database's.
  const UNSYNCED = 'tressrun~unsynced';
  const ours = (key) => PREFIXES.some((p) => key.startsWith(p));

  const storage = {
    kind: 'memory',      // where the entries are kept: 'indexeddb', 'localStorage' or 'memory'
    note: '',            // why IndexedDB is not used, when it is not
    entries: new Map(),  // key → text, as loaded and as changed since
    pending: new Map(),  // changes not committed yet: key → text, or null for a removal
    refused: 0,          // commits refused since the game last asked
    db: null,
    scheduled: false,
  };
  Module['trStorage'] = storage;

  function pageStorage() {
    try {
      return typeof localStorage === 'object' ? localStorage : null;
    } catch (e) {
      return null;  // a browser that blocks the page's storage throws on the very name
    }
  }

  function pageEntries(area) {
    const out = new Map();
    if (!area) return out;
    for (let i = 0; i < area.length; ++i) {
      const key = area.key(i);
      if (key !== null && ours(key)) out.set(key, area.getItem(key));
    }
    return out;
  }

  // Writes one change to the page's storage; false when the browser refuses it.
  function writeToPage(area, key, text) {
    try {
      if (text === null) area.removeItem(key);
      else area.setItem(key, text);
      return true;
    } catch (e) {
      return false;  // full, or switched off since the page opened
    }
  }

  // Changes that could not be committed wait again, behind any newer change of the same key.
  function giveBack(changes) {
    ++storage.refused;
    changes.forEach((text, key) => {
      if (!storage.pending.has(key)) storage.pending.set(key, text);
    });
  }

  // One transaction for all of `changes`; `done` runs once they are on disk.
  function commitToDatabase(changes, done) {
    let tx;
    try {
      tx = storage.db.transaction(ENTRIES, 'readwrite', { durability: 'strict' });
      const store = tx.objectStore(ENTRIES);
      changes.forEach((text, key) => {
        if (text === null) store.delete(key);
        else store.put(text, key);
      });
    } catch (e) {
      giveBack(changes);  // the database was closed under the page
      return;
    }
    tx.oncomplete = () => { if (done) done(); };
    tx.onabort = () => giveBack(changes);
    if (typeof tx.commit === 'function') tx.commit();  // no waiting for the task to end
  }

  function commitToPage(changes) {
    const area = pageStorage();
    const failed = new Map();
    if (!area || !writeToPage(area, UNSYNCED, '1')) {
      giveBack(changes);
      return;
    }
    changes.forEach((text, key) => {
      if (!writeToPage(area, key, text)) failed.set(key, text);
    });
    if (failed.size) giveBack(failed);
  }

  // Commits what waits now, rather than at the end of the task.
  storage.commit = function () {
    storage.scheduled = false;
    if (!storage.pending.size) return;
    const changes = storage.pending;
    storage.pending = new Map();
    if (storage.kind === 'indexeddb') commitToDatabase(changes);
    else if (storage.kind === 'localStorage') commitToPage(changes);
  };

  // The changes of one call ([key, text or null] pairs) are committed together, with every
  // other change of the same task.
  storage.change = function (changes) {
    const area = storage.kind === 'indexeddb' ? pageStorage() : null;
    changes.forEach((pair) => {
      const key = pair[0];
      const text = pair[1];
      if (text === null) storage.entries.delete(key);
      else storage.entries.set(key, text);
      storage.pending.set(key, text);
      if (area) writeToPage(area, key, text);  // the copy; a refusal here loses nothing
    });
    if (storage.kind !== 'memory' && !storage.scheduled) {
      storage.scheduled = true;
      Promise.resolve().then(storage.commit);
    }
    if (storage.kind === 'memory') storage.pending.clear();
  };

  storage.takeRefused = function () {
    const n = storage.refused;
    storage.refused = 0;
    return n;
  };

  function usePage(note) {
    storage.note = note;
    const area = pageStorage();
    if (!area) return;
    storage.kind = 'localStorage';
    storage.entries = pageEntries(area);
  }

  function openDatabase() {
    return new Promise((resolve, reject) => {
      let request;
      try {
        request = indexedDB.open(DATABASE, 1);
      } catch (e) {
        reject(e);
        return;
      }

      request.onupgradeneeded = () => {
        const store = request.result.createObjectStore(ENTRIES);
        // The first launch with the database: what the page's storage held comes along, in the
        // transaction that creates it, so no crash can leave the player with neither.
        pageEntries(pageStorage()).forEach((text, key) => store.put(text, key));
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new Error('another tab holds an older database open'));
    });
  }

  function readAll(db) {
    return new Promise((resolve, reject) => {
      const tx = db.transaction(ENTRIES, 'readonly');
      const store = tx.objectStore(ENTRIES);
      const keys = store.getAllKeys();
      const values = store.getAll();
      tx.oncomplete = () => {
        const out = new Map();
        keys.result.forEach((key, i) => {
          if (typeof key === 'string' && typeof values.result[i] === 'string')
            out.set(key, values.result[i]);
        });
        resolve(out);
      };
      tx.onabort = () => reject(tx.error);
    });
  }

  async function load(late) {
    const db = await openDatabase();
    const stored = await readAll(db);
    if (late()) {
      db.close();  // the session went on without it
      return;
    }
    storage.db = db;
    storage.kind = 'indexeddb';
    db.onversionchange = () => db.close();
    const area = pageStorage();
    if (area && area.getItem(UNSYNCED) !== null) {
      // A session without the database kept its entries in the page's storage alone: they are
      // the player's latest, and replace the database's; the mark goes once they are on disk.
      const newer = pageEntries(area);
      const changes = new Map(newer);
      for (const key of stored.keys())
        if (!newer.has(key)) changes.set(key, null);
      storage.entries = newer;
      commitToDatabase(changes, () => area.removeItem(UNSYNCED));
      return;
    }
    storage.entries = stored;
    if (!area) return;
    // The copy made anew: a browser killed before localStorage reached the disk left it behind.
    for (const key of pageEntries(area).keys())
      if (!stored.has(key)) writeToPage(area, key, null);
    stored.forEach((text, key) => {
      if (area.getItem(key) !== text) writeToPage(area, key, text);
    });
  }

  if (typeof window !== 'object' || typeof document !== 'object') return;  // node: the map
  if (typeof indexedDB !== 'object' || indexedDB === null) {
    usePage('this browser has no IndexedDB');
    return;
  }
  // A browser whose database never answers must not hold the game back: past this, the session
  // keeps to the page's storage.
  const LOAD_TIMEOUT_MS = 3000;
  Module['preRun'] = (Module['preRun'] || []).concat([function () {
    addRunDependency('tr-storage');
    let settled = false;
    const settle = (note) => {
      if (settled) return;
      settled = true;
      if (note !== null) usePage(note);
      removeRunDependency('tr-storage');
    };
    const timer = setTimeout(() => settle('the database did not open within ' +
                                          LOAD_TIMEOUT_MS + ' ms'), LOAD_TIMEOUT_MS);
    load(() => settled)
      .then(() => settle(null), (e) => settle(String(e && e.message ? e.message : e)))
      .finally(() => clearTimeout(timer));
  }]);
})();
