// The functions that browser.h declares, as a library for Emscripten's linker.
mergeInto(LibraryManager.library, {
    browser_show_notice: function (id) {
        Module.showNotice(UTF8ToString(id));
    },

    browser_measure_canvas: function (viewport) {
        const whole = document.getElementById('canvas').getBoundingClientRect();
        const safe = document.getElementById('safe-area').getBoundingClientRect();
        HEAPF32.set([
            whole.width, whole.height,
            safe.left - whole.left, safe.top - whole.top,
            whole.right - safe.right, whole.bottom - safe.bottom,
        ], viewport / Float32Array.BYTES_PER_ELEMENT);
    },

    browser_on_page_hide: function (listener, callback) {
        addEventListener('pagehide', () => {{{ makeDynCall('vi', 'callback') }}}(listener));
    },

    // Emscripten's OpenAL tries only once, as a finger comes down. A phone counts it as a gesture
    // when the finger lifts, and stops the sound again for a call or a locked screen.
    browser_keep_sound_awake__deps: ['$AL'],
    browser_keep_sound_awake: function () {
        const output = AL.currentCtx && AL.currentCtx.audioCtx;
        if (!output) return;
        const wake = () => {
            if (!document.hidden && output.state !== 'running') output.resume().catch(() => {});
        };
        for (const type of ['touchend', 'mousedown', 'visibilitychange']) {
            document.addEventListener(type, wake);
        }
    },

    browser_vibrate: function (milliseconds) {
        if (navigator.vibrate) navigator.vibrate(milliseconds);
    },

    // Still within the gesture, but after the game's frame: a browser may tell the page that it has
    // lost the focus before `open` returns.
    browser_open_tab: function (address) {
        const link = UTF8ToString(address);
        queueMicrotask(() => window.open(link, '_blank', 'noopener'));
    },
});
