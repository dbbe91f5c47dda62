// Draws the engine's draw list with OpenGL ES 3, in three instanced draw calls.
#pragma once

#include <string>

#include "engine/draw_list.h"

namespace kalvire {

/// Needs a current context with a depth buffer, and goes with it: what it makes is freed when the
/// context is, and after a lost context a new renderer takes over.
class Renderer {
public:
    explicit Renderer(const Atlas& atlas);

    /// Why the context can't draw the game; empty if it can.
    const std::string& error() const { return error_; }

    void draw(const DrawList& list) const;

private:
    /// One shader program with its vertex layout and the buffer of its instances.
    struct Pass {
        unsigned program = 0;
        unsigned layout = 0;
        unsigned instances = 0;
        int screenUniform = -1;
    };

    Pass makePass(const char* vertexSource, const char* fragmentSource);
    void makeQuadPass();
    void makeSolidPass();
    void drawQuads(const std::vector<Quad>& quads, const Screen& screen) const;
    void drawSolids(const DrawList& list) const;

    Pass quads_;
    Pass solids_;
    int eyeUniform_ = -1;
    int lensUniform_ = -1;
    int stageUniform_ = -1;
    int boxIndexCount_ = 0;
    std::string error_;
};

}  // namespace kalvire
