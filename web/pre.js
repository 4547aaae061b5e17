// Runs before the game starts. The saved game's folder is kept in the
// browser's IndexedDB: it is read in before the game opens its store, and
// written out at each of the store's syncs (storage.js).
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  var dir = '/home/web_user/.local/share/fivecard';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('fivecard-store');
  FS.syncfs(true, function (error) {
    if (error) console.error('fivecard: cannot read the saved game from IndexedDB: ' + error);
    removeRunDependency('fivecard-store');
  });
}]);

// For the page: a promise that every save so far is in IndexedDB.
Module['fivecardSaved'] = function () { return FivecardStorage.saved(); };
