// A touch phone in Chromium with the built site on it, worked from outside as a player would.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteFolder = path.join(here, '../../build/web/site');

const subPath = '/games/kalvire/';
const fileTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const framesPerSecond = 30;

function serveSite() {
    const server = http.createServer((request, response) => {
        const asked = request.url.split('?')[0].replace(/\/$/, '/index.html');
        const name = fs.readdirSync(siteFolder).find((each) => asked === subPath + each);
        if (!name) return response.writeHead(404).end();
        response.writeHead(200, { 'Content-Type': fileTypes[path.extname(name)] });
        response.end(fs.readFileSync(path.join(siteFolder, name)));
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function findChromium() {
    const found = process.env.CHROMIUM ?? process.env.PATH.split(path.delimiter)
        .map((folder) => path.join(folder, 'chromium')).find((file) => fs.existsSync(file));
    if (!found) throw new Error('There is no chromium on the PATH, and CHROMIUM names none');
    return found;
}

/** The web server and the browser that all the phones share. */
export class Lab {
    static async open() {
        const lab = new Lab();
        lab.browser = await chromium.launch({
            executablePath: findChromium(),
            args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
                   '--autoplay-policy=document-user-activation-required'],
        });
        lab.server = await serveSite();
        lab.address = `http://127.0.0.1:${lab.server.address().port}${subPath}`;
        return lab;
    }

    async close() {
        await this.browser.close();
        this.server.close();
    }

    /** A phone that has yet to open the site. `stored` is what its localStorage holds. */
    async newPhone({ stored = {}, ...device } = {}) {
        const localStorage = Object.entries(stored).map(([name, value]) => ({ name, value }));
        const { origin } = new URL(this.address);
        const context = await this.browser.newContext({
            viewport: { width: 390, height: 844 },
            deviceScaleFactor: 2,
            isMobile: true,
            hasTouch: true,
            storageState: { cookies: [], origins: [{ origin, localStorage }] },
            ...device,
        });
        context.setDefaultTimeout(0);
        return Phone.inNewTab(context, this.address);
    }
}

class Phone {
    /** Errors on the console, and requests for anything but the site. */
    faults = [];

    static async inNewTab(context, address) {
        const page = await context.newPage();
        await page.addInitScript({ path: path.join(here, 'stage.js') });
        return new Phone(address, page, await context.newCDPSession(page));
    }

    constructor(address, page, devTools) {
        Object.assign(this, { address, page, devTools });
        page.on('pageerror', (error) => this.faults.push(error.message));
        page.on('console', (line) => {
            const isFault = line.type() === 'error' || /INVALID_/.test(line.text());  // of WebGL
            if (isFault) this.faults.push(line.text());
        });
        page.on('request', (request) => {
            if (!request.url().startsWith(address)) this.faults.push(request.url());
        });
    }

    /** The same phone in a second tab, which has yet to open the site. */
    anotherTab() {
        return Phone.inNewTab(this.page.context(), this.address);
    }

    /** Not Playwright's `evaluate`, which the browser takes for a gesture of the player's. */
    async ask(expression) {
        const { result, exceptionDetails } = await this.devTools.send('Runtime.evaluate',
            { expression, awaitPromise: true, returnByValue: true });
        if (exceptionDetails) throw new Error(result.description);
        return result.value;
    }

    /** Opens the site, or opens it anew, and waits until the game wants its first frame. */
    async open() {
        await this.page.goto(this.address);
        await this.ask('stage.started.then(stage.settle)');
    }

    run(seconds) {
        return this.ask(`stage.run(${seconds}, ${framesPerSecond})`);
    }

    look() {
        return this.ask('stage.look()');
    }

    /** The id of the notice that covers the game; undefined if none does. */
    notice() {
        return this.ask(`document.querySelector('.notice:not([hidden])')?.id`);
    }

    /** `type` is Start, End or Cancel. The last two are for all the fingers that are down. */
    touch(type, ...places) {
        const touchPoints = places.map((place, id) => ({ ...place, id }));
        return this.devTools.send('Input.dispatchTouchEvent',
                                  { type: `touch${type}`, touchPoints });
    }

    /** Puts a finger on each of the places, and lifts them a tenth of a second later. */
    async tap(...places) {
        await this.touch('Start', ...places);
        await this.run(0.1);
        await this.touch('End');
        await this.run(0.1);
    }

    /** A store as localStorage has it now. */
    async stored(store) {
        return JSON.parse(await this.ask(`localStorage.getItem('kalvire.${store}')`)) ?? {};
    }

    /** A store as the game has it, which it saves when the player looks away for a moment. */
    async saved(store) {
        await this.ask('stage.setHidden(true), stage.setHidden(false)');
        return this.stored(store);
    }
}
