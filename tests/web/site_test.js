// Plays the built site on a phone. The game is seen only as a player or the browser sees it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import zlib from 'node:zlib';
import { Lab, siteFolder } from './phone.js';

const largestDownload = 700_000;  // bytes, gzipped
const largestMemory = 64_000_000;  // bytes

/** Where things are on a 390 x 844 screen. */
const at = {
    accept: { x: 195, y: 586 },
    privacy: { x: 195, y: 656 },
    play: { x: 195, y: 450 },
    // All of level 1 falls through here, and no result screen has a button here.
    middleLane: { x: 195, y: 350 },
    farLeft: { x: 40, y: 400 },
    farRight: { x: 350, y: 400 },
};

// Game seconds.
const untilMenu = 4;
const untilCubes = 2.5;
const longerThanALevel = 180;

/** The storage of a player who has consented, and whose play button starts this level. */
function reached(level) {
    const preferences = { FirstTime: 0, [`Level Unlocked ${level - 1}`]: 1 };
    return { 'kalvire.preferences': JSON.stringify(preferences) };
}

async function startLevel(phone) {
    await phone.run(untilMenu);
    await phone.tap(at.play);
    await phone.run(untilCubes);
}

/** Drums on the middle lane until the result is saved, and returns the stars. */
async function finishLevel1(phone) {
    for (let taps = 0; taps < 5 * longerThanALevel; ++taps) {
        await phone.tap(at.middleLane);
        const preferences = await phone.stored('preferences');
        if (preferences['Max Score Level 0']) return preferences['Stars Unlocked 0'];
    }
    assert.fail('The level did not end');
}

describe('The site', () => {
    let lab;
    before(async () => (lab = await Lab.open()));
    after(() => lab?.close());

    /** A test on a phone of its own. The time limit is there only to end one that hangs. */
    function onPhone(name, options, play) {
        it(name, { timeout: 300_000 }, async (test) => {
            const phone = await lab.newPhone(options);
            try {
                await play(phone, test);
                assert.deepEqual(phone.faults, []);
            } finally {
                await phone.page.context().close();
            }
        });
    }

    it('is a small download', (test) => {
        const size = fs.readdirSync(siteFolder)
            .map((name) => zlib.gzipSync(fs.readFileSync(path.join(siteFolder, name))).length)
            .reduce((sum, each) => sum + each);
        test.diagnostic(`${size} bytes gzipped`);
        assert.ok(size <= largestDownload);
    });

    onPhone('keeps three stars in level 1 over a reload', {}, async (phone) => {
        await phone.open();
        assert.equal(await phone.notice(), 'loading');
        await phone.run(0.5);
        assert.equal(await phone.notice(), undefined);
        await phone.tap(at.accept);
        await startLevel(phone);
        assert.equal(await finishLevel1(phone), 3);
        assert.deepEqual(await phone.ask('stage.strayEvents'), []);

        // The game counts the stars that it has loaded, and goes on with level 2.
        await phone.open();
        await startLevel(phone);
        await phone.run(longerThanALevel);
        assert.ok((await phone.stored('preferences'))['Max Score Level 1']);
        assert.equal((await phone.stored('cloud')).starsEarnedScore, 3);
    });

    onPhone('keeps what a second tab has earned', {}, async (older) => {
        await older.open();
        await older.run(0.5);

        const newer = await older.anotherTab();
        await newer.open();
        await newer.run(0.5);
        await newer.tap(at.accept);
        await startLevel(newer);
        assert.equal(await finishLevel1(newer), 3);
        const earned = await newer.saved('preferences');
        await newer.page.close();

        await older.tap(at.accept);
        await older.run(untilMenu);
        assert.deepEqual(await older.saved('preferences'), earned);
    });

    onPhone('counts each finger, and none sticks', { stored: reached(1) }, async (phone) => {
        await phone.open();
        await startLevel(phone);
        // The game ignores three fingers, so one that was stuck would spoil the two that follow.
        await phone.touch('Start', at.farLeft);
        await phone.touch('Start', at.farLeft, at.farRight);
        await phone.run(0.1);
        await phone.touch('Cancel');
        await phone.run(0.1);
        await phone.tap(at.farLeft);
        await phone.tap(at.farLeft, at.farRight);

        // Leaving the page saves as well.
        await phone.open();
        assert.equal((await phone.stored('cloud')).missedTaps, 5);
    });

    onPhone('opens a link as the finger lifts, not when it is cancelled', {}, async (phone) => {
        const browser = phone.page.context();
        await browser.route((url) => !url.href.startsWith(lab.address),
                            (route) => route.fulfill({ body: 'Privacy' }));
        const newTab = new Promise((resolve) => browser.once('page', resolve));
        await phone.open();
        await phone.run(0.5);
        await phone.touch('Start', at.privacy);
        await phone.run(0.1);
        await phone.touch('Cancel');
        await phone.run(0.1);
        await phone.tap(at.privacy);
        assert.deepEqual(await phone.ask('stage.openedDuring'), ['touchend']);
        await newTab;
    });

    onPhone('wakes the sound at any touch', { stored: reached(1) }, async (phone) => {
        const untilSound = `new Promise((resolve) => {
            stage.audio.onstatechange = () => stage.audio.state === 'running' && resolve();
            stage.audio.onstatechange();
        })`;
        await phone.open();
        await phone.run(untilMenu);
        assert.equal(await phone.ask('stage.audio.state'), 'suspended');
        await phone.tap(at.farLeft);
        await phone.ask(untilSound);

        await phone.ask('stage.audio.suspend()');  // as a phone does for a call
        await phone.tap(at.farLeft);
        await phone.ask(untilSound);
    });

    const absences = [['page is hidden', 'setHidden'], ['context is lost', 'setContextLost']];
    for (const [absence, set] of absences) {
        onPhone(`stands still while the ${absence}`, { stored: reached(1) }, async (phone) => {
            await phone.open();
            await startLevel(phone);
            const picture = await phone.look();

            await phone.ask(`stage.${set}(true)`);
            await phone.run(longerThanALevel);
            assert.equal(await phone.ask('stage.sounding.size'), 0);
            await phone.ask(`stage.${set}(false)`);

            assert.ok(await phone.look() === picture, 'The picture has changed');
            assert.equal(await phone.notice(), undefined);
            assert.ok(await phone.ask('stage.sounding.size') > 0);
            assert.equal(await finishLevel1(phone), 3);
        });
    }

    onPhone('follows the screen, clear of a notch', { deviceScaleFactor: 3 }, async (phone) => {
        const pixels = async () => {
            await phone.ask('stage.settle()');
            await phone.run(0.5);
            return phone.ask('[canvas.width, canvas.height]');
        };
        await phone.open();
        await phone.page.setViewportSize({ width: 844, height: 390 });
        assert.deepEqual(await pixels(), [2532, 1170]);

        // So deep a notch that the button, which moves by half of it, leaves its place altogether.
        const insets = { top: 180 };
        await phone.page.setViewportSize({ width: 390, height: 844 });
        await phone.devTools.send('Emulation.setSafeAreaInsetsOverride', { insets });
        assert.deepEqual(await pixels(), [1170, 2532]);
        await phone.tap({ x: at.accept.x, y: at.accept.y + insets.top / 2 });
        assert.equal((await phone.saved('preferences')).FirstTime, 0);
    });

    onPhone('works with a mouse', { isMobile: false, hasTouch: false }, async (phone) => {
        const click = async ({ x, y }, button) => {
            await phone.page.mouse.click(x, y, { button });
            await phone.run(0.1);
        };
        await phone.open();
        await phone.run(0.5);
        await click(at.accept, 'right');
        assert.equal((await phone.saved('preferences')).FirstTime, 1);
        assert.ok(!(await phone.ask('stage.strayEvents')).includes('contextmenu'));
        await click(at.accept, 'left');
        assert.equal((await phone.saved('preferences')).FirstTime, 0);
    });

    const damaged = {
        'kalvire.preferences': '{"FirstTime": 0, "Stars Unl',
        'kalvire.preferences.damaged-1': 'older damage',
        'kalvire.cloud': '{"hitTaps": 41, "missedTaps": [], "name": "Zoë", "ratio": {"real": 2}}',
    };
    onPhone('sets damaged storage aside when it can', { stored: damaged }, async (phone) => {
        await phone.open();
        await phone.ask(`for (let size = 1 << 23; size >= 1; size /= 2) {
            try {
                localStorage.ballast = (localStorage.ballast ?? '') + 'x'.repeat(size);
            } catch (full) {}
        }`);
        await phone.run(0.5);
        await phone.tap(at.accept);
        await phone.run(untilMenu);
        await phone.ask('stage.setHidden(true), stage.setHidden(false)');
        await phone.ask('delete localStorage.ballast');
        assert.deepEqual(await phone.ask('({ ...localStorage })'), damaged);

        assert.equal((await phone.saved('preferences')).FirstTime, 0);
        const { hitTaps, name, ratio } = await phone.stored('cloud');
        assert.deepEqual([hitTaps, name, ratio], [41, 'Zoë', { real: 2 }]);
        const items = await phone.ask('({ ...localStorage })');
        assert.equal(items['kalvire.preferences.damaged-1'], 'older damage');
        assert.equal(items['kalvire.preferences.damaged-2'], damaged['kalvire.preferences']);
        assert.equal(items['kalvire.cloud.damaged-1'], damaged['kalvire.cloud']);
    });

    const earlier = { 'kalvire.preferences': '{"Stars Unlocked 0": 3, "Music": 0}' };
    onPhone('plays on without storage, and saves late', { stored: earlier }, async (phone) => {
        await phone.page.addInitScript(`
            const storage = localStorage;
            window.blocked = true;
            Object.defineProperty(window, 'localStorage', { get() {
                if (window.blocked) throw new DOMException('Access is denied', 'SecurityError');
                return storage;
            } });`);
        await phone.open();
        await phone.run(0.5);
        await phone.tap(at.accept);
        await startLevel(phone);
        await phone.run(longerThanALevel);
        await phone.ask('blocked = false');
        const preferences = await phone.saved('preferences');
        assert.ok(preferences['Max Score Level 0']);
        assert.deepEqual([preferences['Stars Unlocked 0'], preferences.Music], [3, 0]);
    });

    const failing = (file) => (page) => page.route(`**/${file}?*`, (route) => route.abort());
    const running = (script) => (page) => page.addInitScript(script);
    const mishaps = [
        ['no WebGL 2', 'no-webgl', running('delete window.WebGL2RenderingContext')],
        ['WebGL 2 refused', 'no-webgl',
         running('HTMLCanvasElement.prototype.getContext = () => null')],
        ['a lost script', 'download-failed', failing('kalvire.js')],
        ['lost WebAssembly', 'download-failed', failing('kalvire.wasm')],
    ];
    for (const [mishap, notice, cause] of mishaps) {
        onPhone(`tells the player of ${mishap}`, {}, async (phone) => {
            await cause(phone.page);
            await phone.page.goto(lab.address);
            await phone.page.locator('#loading').waitFor({ state: 'hidden' });
            assert.equal(await phone.notice(), notice);
            phone.faults.length = 0;  // the console is the right place for the details
        });
    }

    onPhone('vibrates for a boss', { stored: reached(48) }, async (phone) => {
        await phone.open();
        await startLevel(phone);
        await phone.run(longerThanALevel);
        assert.ok(await phone.ask('stage.vibrations') > 0);
    });

    onPhone('stays within its memory in level 50', { stored: reached(50) }, async (phone, test) => {
        await phone.open();
        await startLevel(phone);
        await phone.run(longerThanALevel);
        assert.ok((await phone.stored('preferences'))['Max Score Level 49']);
        const size = await phone.ask('stage.memory.buffer.byteLength');  // it never shrinks
        test.diagnostic(`${size} bytes of WebAssembly memory`);
        assert.ok(size <= largestMemory);
    });
});
