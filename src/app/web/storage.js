// The saves in the browser: the data folder lives in memory and is copied to IndexedDB after
// every change the game makes (BrowserPage::SaveStorage) and when the page is hidden or
// closed. The game starts only once what was kept has been read back.
Module.arguments = ["--data-dir", "/saves"];
Module.tarnvale = Module.tarnvale || {};
(function (page) {
  var saving = false;
  var again = false;
  page.storageRefused = false;
  page.saves = 0; // copies finished, for the tests

  function refuse(why) {
    page.storageRefused = true;
    console.warn("This browser keeps no data for this page:", why);
  }

  page.saveStorage = function () {
    if (page.storageRefused) return;
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.error("Could not copy the saves to the browser's storage:", error);
      else page.saves++;
      if (again) {
        again = false;
        page.saveStorage();
      }
    });
  };

  // Read while the code still downloads and compiles: the file system lives in JavaScript.
  Module.preInit = Module.preInit || [];
  Module.preInit.push(function () {
    FS.mkdir("/saves");
    if (typeof indexedDB === "undefined" || !indexedDB) {
      refuse("no IndexedDB");
      return;
    }
    FS.mount(IDBFS, {}, "/saves");
    addRunDependency("saves");
    FS.syncfs(true, function (error) {
      if (error) refuse(error);
      removeRunDependency("saves");
    });
  });

  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") page.saveStorage();
  });
  window.addEventListener("pagehide", function () { page.saveStorage(); });
})(Module.tarnvale);
