// Runs before the game starts. The saved game's folder is kept in the
// browser's IndexedDB: it is read in before the game opens its store, and
// written out at each of the store's syncs (storage.js).
//
// Each page holds its own copy of the folder, so two pages of the game at
// once would each write theirs over the other's winnings: a page starts
// only while it holds the store's lock, which the browser gives to one page
// at a time and takes back when that page goes. A second page waits for it.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  var dir = '/home/web_user/.local/share/fivecard';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('fivecard-store');
  function readStore() {
    FS.syncfs(true, function (error) {
      if (error) console.error('fivecard: cannot read the saved game from IndexedDB: ' + error);
      removeRunDependency('fivecard-store');
    });
  }
  if (navigator.locks) {
    navigator.locks.request('fivecard-store', function () {
      readStore();
      return new Promise(function () {});  // held as long as the page lives
    });
  } else {
    readStore();
  }
}]);

// For the page: a promise that every save so far is in IndexedDB.
Module['fivecardSaved'] = function () { return FivecardStorage.saved(); };
