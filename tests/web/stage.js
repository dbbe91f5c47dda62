// Runs in the page before the game does. It puts the frames in the test's hands, so that no test
// depends on the machine's speed, and notes what the game asks of the browser.
(() => {
    const stage = (window.stage = {
        memory: null,
        audio: null,
        /** The sounds that have been started and neither stopped nor played out. */
        sounding: new Set(),
        vibrations: 0,
        /** For each tab that was opened, the type of the event during which it was. */
        openedDuring: [],
        /** Events with which the browser would act on a touch itself. */
        strayEvents: [],
    });

    /** Replaces a method with `wrapper(callOriginal)`. */
    function wrap(owner, name, wrapper) {
        const original = owner[name];
        owner[name] = function (...args) {
            return wrapper.call(this, () => original.apply(this, args));
        };
    }

    function watch(owner, name, note) {
        wrap(owner, name, function (call) {
            note(this);
            return call();
        });
    }

    /** Waits until the browser itself has laid the page out and shown it. */
    const onRealFrame = requestAnimationFrame.bind(window);
    stage.settle = () => new Promise((resolve) => onRealFrame(() => onRealFrame(resolve)));

    // With this the browser waits for the page at every touch, wherever it lands.
    addEventListener('touchstart', () => {}, { passive: false });

    // The clock. Drawing in software is slow, so only a frame that is looked at is drawn.
    let now = 0;
    const waiting = [];
    let drawing = false;
    stage.started = new Promise((resolve, reject) => {
        addEventListener('error', (event) => reject(event.error));
        addEventListener('unhandledrejection', (event) => reject(event.reason));
        window.requestAnimationFrame = (callback) => {
            resolve();
            return waiting.push(callback);
        };
    });
    stage.started.catch(() => {});  // not every test waits for it
    for (const name of ['clear', 'drawArraysInstanced', 'drawElementsInstanced']) {
        wrap(WebGL2RenderingContext.prototype, name, (call) => drawing && call());
    }

    function runFrame(seconds) {
        now += seconds * 1000;
        for (const callback of waiting.splice(0)) callback(now);
    }

    stage.run = (seconds, framesPerSecond) => {
        const frames = Math.round(seconds * framesPerSecond);
        for (let i = 0; i < frames; ++i) runFrame(1 / framesPerSecond);
    };

    /** Draws a frame in which no time passes, and returns it as a PNG's address. */
    stage.look = () => {
        drawing = true;
        runFrame(0);
        drawing = false;
        return document.querySelector('canvas').toDataURL();
    };

    // A headless browser's pages are always visible.
    stage.setHidden = (hidden) => {
        Object.defineProperties(document, {
            hidden: { value: hidden, configurable: true },
            visibilityState: { value: hidden ? 'hidden' : 'visible', configurable: true },
        });
        document.dispatchEvent(new Event('visibilitychange', { bubbles: true }));
    };

    let contextLoser = null;
    stage.setContextLost = (lost) => new Promise((resolve) => {
        const canvas = document.querySelector('canvas');
        contextLoser ??= canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
        canvas.addEventListener(lost ? 'webglcontextlost' : 'webglcontextrestored',
                                () => setTimeout(resolve), { once: true });
        if (lost) contextLoser.loseContext();
        else contextLoser.restoreContext();
    });

    crypto.getRandomValues = (values) => values.fill(7);  // the same rain in every run

    wrap(WebAssembly, 'instantiateStreaming', async (call) => {
        const made = await call();
        stage.memory = Object.values(made.instance.exports)
            .find((each) => each instanceof WebAssembly.Memory);
        return made;
    });
    watch(AudioBufferSourceNode.prototype, 'start', (sound) => {
        stage.audio = sound.context;
        stage.sounding.add(sound);
        sound.onended = () => stage.sounding.delete(sound);
    });
    watch(AudioBufferSourceNode.prototype, 'stop', (sound) => stage.sounding.delete(sound));
    watch(navigator, 'vibrate', () => ++stage.vibrations);
    watch(window, 'open', () => stage.openedDuring.push(window.event?.type));
    for (const type of ['mousedown', 'click', 'contextmenu', 'selectstart', 'scroll']) {
        addEventListener(type, (event) => event.defaultPrevented || stage.strayEvents.push(type));
    }
})();
