// The JavaScript half of web_storage.cpp, as a library for Emscripten's linker.
//
// A store is one item of localStorage, so that a save is written whole or not at all. It holds
// JSON, which has one kind of number, so a real one is wrapped:
//
//     kalvire.cloud = {"hitTaps": 14, "hitMissRatioScore": {"real": 2}, "name": "text"}
mergeInto(LibraryManager.library, {
    $Stores: {
        Kind: { None: 0, Whole: 1, Real: 2, Text: 3 },  // as in web_storage.cpp
        staged: [],

        itemOf: function (store) {
            return 'kalvire.' + UTF8ToString(store);
        },

        /** A value of the JSON as its kind, number and text; null if it is not the game's. */
        decode: function (value) {
            if (Number.isSafeInteger(value)) return [Stores.Kind.Whole, value, ''];
            if (typeof value === 'string') return [Stores.Kind.Text, 0, value];
            if (value && typeof value.real === 'number') return [Stores.Kind.Real, value.real, ''];
            return null;
        },

        /** No value becomes undefined, which JSON leaves out. */
        encode: function (kind, number, text) {
            if (kind === Stores.Kind.Whole) return number;
            if (kind === Stores.Kind.Text) return text;
            if (kind === Stores.Kind.Real && Number.isFinite(number)) return { real: number };
        },

        /** The sound entries, and the item's text as `damaged` unless they are all of it. */
        read: function (item) {
            const text = localStorage.getItem(item);
            if (text === null) return { entries: [] };
            let values = null;
            try {
                values = JSON.parse(text);
            } catch (notJson) {}
            if (!values || typeof values !== 'object' || Array.isArray(values)) {
                return { entries: [], damaged: text };
            }
            const found = Object.entries(values);
            const entries = found.filter((entry) => Stores.decode(entry[1]));
            return entries.length === found.length ? { entries } : { entries, damaged: text };
        },

        /** Keeps a copy, once, beside any that earlier damage has left. */
        setAside: function (item, text) {
            for (let number = 1; ; ++number) {
                const aside = item + '.damaged-' + number;
                const taken = localStorage.getItem(aside);
                if (taken === null || taken === text) return localStorage.setItem(aside, text);
            }
        },
    },

    storage_load__deps: ['$Stores'],
    storage_load: function (store, entries, add) {
        let found;
        try {
            found = Stores.read(Stores.itemOf(store)).entries;
        } catch (error) {
            console.warn('Progress can not be read: ' + error);
            return false;
        }
        // Not for-of with a pattern, which Emscripten's minifier garbles.
        found.forEach(([key, value]) => {
            const [kind, number, text] = Stores.decode(value);
            const keyCopy = allocateUTF8(key);
            const textCopy = allocateUTF8(text);
            {{{ makeDynCall('viiidi', 'add') }}}(entries, keyCopy, kind, number, textCopy);
            _free(keyCopy);
            _free(textCopy);
        });
        return true;
    },

    storage_stage__deps: ['$Stores'],
    storage_stage: function (key, kind, number, text) {
        Stores.staged.push([UTF8ToString(key), Stores.encode(kind, number, UTF8ToString(text))]);
    },

    storage_commit__deps: ['$Stores'],
    storage_commit: function (store) {
        const item = Stores.itemOf(store);
        const changes = Stores.staged.splice(0);
        try {
            const { entries, damaged } = Stores.read(item);
            // Without room for the copy this throws, and the damaged item stays as it is.
            if (damaged !== undefined) Stores.setAside(item, damaged);
            localStorage.setItem(item, JSON.stringify(Object.fromEntries(entries.concat(changes))));
            return true;
        } catch (error) {
            console.warn('Progress can not be saved: ' + error);
            return false;
        }
    },
});
