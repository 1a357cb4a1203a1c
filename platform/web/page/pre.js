// Runs before the module starts. Under node the game is the headless driver: it reads and writes
// the host's files, so the host's root is mounted at /host, the working folder is the caller's, and
// absolute paths among the arguments are taken there.
if (typeof process === 'object' && process.versions && process.versions.node) {
  Module['arguments'] = process.argv.slice(2).map(function (arg) {
    return arg.startsWith('/') ? '/host' + arg : arg;
  });
  Module['preRun'] = (Module['preRun'] || []).concat([function () {
    FS.mkdir('/host');
    FS.mount(NODEFS, { root: '/' }, '/host');
    FS.chdir('/host' + process.cwd());
  }]);
}
