// The store's durable point in the browser. SQLite syncs its files at each
// commit; in the page a sync writes every changed file of the saved game's
// folder to IndexedDB in one transaction, and the commit is durable once
// that transaction completes. Syncs asked for while one is writing are
// joined into the next, which starts as soon as it is done.
mergeInto(LibraryManager.library, {
  $FivecardStorage: {
    writing: false,
    again: false,
    waiters: [],
    failed: null,
    persist: function () {
      if (FivecardStorage.writing) {
        FivecardStorage.again = true;
        return;
      }
      FivecardStorage.writing = true;
      FS.syncfs(false, function (error) {
        FivecardStorage.writing = false;
        // A file that went between the listing and the reading (a journal
        // SQLite has removed) means the folder changed meanwhile: the next
        // sync takes it as it is now.
        if (error && error.errno === 44) {
          FivecardStorage.again = true;
          error = null;
        }
        FivecardStorage.failed = error || null;
        if (error) console.error('fivecard: cannot save to IndexedDB: ' + error);
        if (FivecardStorage.again) {
          FivecardStorage.again = false;
          FivecardStorage.persist();
          return;
        }
        var waiters = FivecardStorage.waiters;
        FivecardStorage.waiters = [];
        waiters.forEach(function (resolve) { resolve(!error); });
      });
    },
    // Resolves once every sync asked for so far is in IndexedDB: true, or
    // false when the last write failed.
    saved: function () {
      if (!FivecardStorage.writing) return Promise.resolve(!FivecardStorage.failed);
      return new Promise(function (resolve) { FivecardStorage.waiters.push(resolve); });
    },
  },
  fd_sync__deps: ['$FivecardStorage'],
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    FivecardStorage.persist();
    return 0;
  },
});
