// What the game asks of the browser beyond Emscripten's html5.h. It is all in browser.js.
#pragma once

#include "engine/screen.h"

extern "C" {

/// Covers the game with the notice of that id in index.html; an empty id takes it away.
void browser_show_notice(const char* id);

/// Fills in the canvas's size and insets in CSS pixels.
void browser_measure_canvas(kalvire::Viewport* viewport);

/// For the page's being closed, reloaded or left for another.
void browser_on_page_hide(void* listener, void (*callback)(void* listener));

/// Starts OpenAL's output at the player's first gesture, and again whenever the phone stops it.
void browser_keep_sound_awake();

void browser_vibrate(int milliseconds);
void browser_open_tab(const char* address);
}
