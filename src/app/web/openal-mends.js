// emscripten 3.1.6's OpenAL hands each source's number, where the source itself belongs, to
// its state change in the calls on several sources at once (alSourcePlayv and its kin), which
// then throw. These are the same calls with the source looked up first.
mergeInto(LibraryManager.library, {
  $tarnvaleSetSourcesState: function (count, pSourceIds, state) {
    if (!AL.currentCtx) return;
    if (!pSourceIds) {
      AL.currentCtx.err = 0xA003 /* AL_INVALID_VALUE */;
      return;
    }
    var sources = [];
    for (var i = 0; i < count; ++i) {
      var src = AL.currentCtx.sources[HEAP32[(pSourceIds >> 2) + i]];
      if (!src) {
        AL.currentCtx.err = 0xA001 /* AL_INVALID_NAME */;
        return;
      }
      sources.push(src);
    }
    for (var i = 0; i < count; ++i) {
      // Rewinding stops first, as alSourceRewind does.
      if (state === 0x1011 /* AL_INITIAL */) AL.setSourceState(sources[i], 0x1014 /* AL_STOPPED */);
      AL.setSourceState(sources[i], state);
    }
  },
  alSourcePlayv__deps: ["$tarnvaleSetSourcesState"],
  alSourcePlayv: function (count, pSourceIds) { tarnvaleSetSourcesState(count, pSourceIds, 0x1012 /* AL_PLAYING */); },
  alSourceStopv__deps: ["$tarnvaleSetSourcesState"],
  alSourceStopv: function (count, pSourceIds) { tarnvaleSetSourcesState(count, pSourceIds, 0x1014 /* AL_STOPPED */); },
  alSourceRewindv__deps: ["$tarnvaleSetSourcesState"],
  alSourceRewindv: function (count, pSourceIds) { tarnvaleSetSourcesState(count, pSourceIds, 0x1011 /* AL_INITIAL */); },
  alSourcePausev__deps: ["$tarnvaleSetSourcesState"],
  alSourcePausev: function (count, pSourceIds) { tarnvaleSetSourcesState(count, pSourceIds, 0x1013 /* AL_PAUSED */); },
});
