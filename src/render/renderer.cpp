/*
 * Turns a draw list into OpenGL calls. The constructor builds one pass for flat quads and one for
 * solid boxes, each with its own program, vertex layout and instance buffer, and leaves the atlas
 * texture and the blending set for good. `draw` then uploads the instances of each frame and draws
 * backdrop, solids and overlay in that order, so that later layers cover earlier ones. Shader
 * errors are gathered in `error_` during construction.
 */
#include "render/renderer.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

#include "render/box_mesh.h"
#include "render/shaders.h"

namespace kalvire {

namespace {

// The version line has to be the very first of the source. The atlas's measures are written in as
// constants, which keeps the shaders in step with the C++ side; `float(...)` is needed because
// GLSL ES doesn't convert integers implicitly.
std::string shaderPreamble() {
    using std::to_string;
    std::string text = "#version 300 es\nprecision highp float;\n";
    text += "const float kCell = float(" + to_string(Atlas::kCell) + ");\n";
    text += "const vec2 kGrid = vec2(" + to_string(Atlas::kColumns) + ", " +
            to_string(Atlas::kRows) + ");\n";
    text += "const float kSpread = float(" + to_string(Atlas::kSpread) + ");\n";
    text += "const float kSpriteShare = float(" + to_string(Atlas::kSpriteSize) + ") / kCell;";
    return text + shaders::kShared;
}

/// Compiles a shader into the program, and returns what the compiler had to say against it.
std::string addShader(GLuint program, GLenum kind, const char* body) {
    const std::string source = shaderPreamble() + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Starts zeroed, so a shader that compiles returns an empty string; a longer log is cut to
    // fit.
    std::array<char, 512> message{};
    if (!compiled) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // Only marks the shader: it lives on while it is attached to the program, which still has to
    // be linked.
    glDeleteShader(shader);
    return message.data();
}

// Leaves the buffer bound, which the uploads and the `Inputs` that follow rely on.
GLuint bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    return buffer;
}

template <class Values>
void upload(GLenum target, const Values& values, GLenum usage) {
    const auto bytes = static_cast<GLsizeiptr>(values.size() * sizeof(values[0]));
    glBufferData(target, bytes, values.data(), usage);
}

/// Describes the members of `Record`, in the bound buffer, as consecutive shader inputs.
template <class Record>
struct Inputs {
    GLuint location;
    GLuint divisor;  // 0 for each vertex, 1 for each instance

    // Each call takes the next location, so the order of the calls has to match the locations in
    // the shader.
    void add(std::size_t offset, GLint count, GLenum type = GL_FLOAT) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes offsets as pointers
        const auto* at = reinterpret_cast<const void*>(offset);
        if (type == GL_FLOAT) {
            glVertexAttribPointer(location, count, type, GL_FALSE, sizeof(Record), at);
        } else {
            // Integer inputs need this call; the other one would convert them to floats.
            glVertexAttribIPointer(location, count, type, sizeof(Record), at);
        }
        glVertexAttribDivisor(location, divisor);
        glEnableVertexAttribArray(location++);
    }
};

void bindAtlas(const Atlas& atlas) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Atlas::kWidth, Atlas::kHeight, 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.paint().data());
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void setScreen(GLint uniform, const Screen& screen) {
    // The screen's origin is in its middle, so the upper corner of its area is half its size.
    const Vec2 halfSize = screen.area().max;
    glUniform3f(uniform, halfSize.x, halfSize.y, screen.pixelsPerPoint());
}

}  // namespace

Renderer::Renderer(const Atlas& atlas) {
    makeQuadPass();
    makeSolidPass();
    bindAtlas(atlas);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: half-transparent red (0.5, 0, 0, 0.5)
    // over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

Renderer::Pass Renderer::makePass(const char* vertexSource, const char* fragmentSource) {
    Pass pass{.program = glCreateProgram()};
    error_ += addShader(pass.program, GL_VERTEX_SHADER, vertexSource);
    error_ += addShader(pass.program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(pass.program);
    GLint linked = GL_FALSE;
    glGetProgramiv(pass.program, GL_LINK_STATUS, &linked);
    // Keeps a compiler message if there is one, as it says more than the failed link that follows
    // from it.
    if (!linked && error_.empty()) error_ = "a shader did not link";

    pass.screenUniform = glGetUniformLocation(pass.program, "screen");
    glGenVertexArrays(1, &pass.layout);
    // Stays bound on return, so that the caller's inputs are recorded in this layout.
    glBindVertexArray(pass.layout);
    return pass;
}

void Renderer::makeQuadPass() {
    quads_ = makePass(shaders::kQuadVertex, shaders::kQuadFragment);

    bindNewBuffer(GL_ARRAY_BUFFER);
    // In strip order: the first three corners make one triangle, the last three the other half of
    // the square.
    upload(GL_ARRAY_BUFFER, std::array<Vec2, 4>{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}, GL_STATIC_DRAW);
    Inputs<Vec2>{0, 0}.add(0, 2);

    quads_.instances = bindNewBuffer(GL_ARRAY_BUFFER);
    // Locations 1 to 6, which advance once for each quad, while the corner at location 0 advances
    // with each vertex.
    Inputs<Quad> inputs{1, 1};
    inputs.add(offsetof(Quad, area), 4);
    inputs.add(offsetof(Quad, clip), 4);
    inputs.add(offsetof(Quad, top), 4);
    inputs.add(offsetof(Quad, bottom), 4);
    inputs.add(offsetof(Quad, detail), 3);
    inputs.add(offsetof(Quad, shape), 1, GL_INT);
}

void Renderer::makeSolidPass() {
    solids_ = makePass(shaders::kSolidVertex, shaders::kSolidFragment);
    eyeUniform_ = glGetUniformLocation(solids_.program, "eye");
    lensUniform_ = glGetUniformLocation(solids_.program, "lens");
    stageUniform_ = glGetUniformLocation(solids_.program, "stage");

    const BoxMesh mesh;
    boxIndexCount_ = static_cast<int>(mesh.indices.size());
    // The layout remembers its index buffer, so this has to happen while the layout is bound;
    // `drawSolids` then doesn't bind it again.
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    upload(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, GL_STATIC_DRAW);
    bindNewBuffer(GL_ARRAY_BUFFER);
    upload(GL_ARRAY_BUFFER, mesh.vertices, GL_STATIC_DRAW);
    Inputs<BoxMesh::Vertex> vertex{0, 0};
    vertex.add(offsetof(BoxMesh::Vertex, corner), 3);
    vertex.add(offsetof(BoxMesh::Vertex, outward), 3);

    solids_.instances = bindNewBuffer(GL_ARRAY_BUFFER);
    Inputs<Solid> instance{2, 1};
    // Reads `Solid` as an unbroken run of `Vec4`, one location each from 2 on: 64 bytes would fill
    // locations 2 to 5. Members added to it have to keep to that grid.
    for (std::size_t offset = 0; offset < sizeof(Solid); offset += sizeof(Vec4)) {
        instance.add(offset, 4);
    }
}

void Renderer::draw(const DrawList& list) const {
    const glm::ivec2 pixels{list.screen.pixels()};
    glViewport(0, 0, pixels.x, pixels.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawQuads(list.backdrop, list.screen);
    drawSolids(list);
    drawQuads(list.overlay, list.screen);
}

void Renderer::drawQuads(const std::vector<Quad>& quads, const Screen& screen) const {
    if (quads.empty()) return;
    glUseProgram(quads_.program);
    setScreen(quads_.screenUniform, screen);
    glBindVertexArray(quads_.layout);
    glBindBuffer(GL_ARRAY_BUFFER, quads_.instances);
    // Backdrop and overlay share this buffer. Replacing its contents is fine once the earlier draw
    // call is issued, since OpenGL keeps the order of its commands.
    upload(GL_ARRAY_BUFFER, quads, GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(quads.size()));
}

void Renderer::drawSolids(const DrawList& list) const {
    if (list.solids.empty()) return;
    const Camera& camera = list.camera;
    glUseProgram(solids_.program);
    setScreen(solids_.screenUniform, list.screen);
    glUniform3f(eyeUniform_, camera.eye().x, camera.eye().y, camera.eye().z);
    glUniform3f(lensUniform_, camera.vanishingPoint().x, camera.vanishingPoint().y,
                camera.focalLength());
    glUniform2f(stageUniform_, list.light, list.ceiling);
    glBindVertexArray(solids_.layout);
    glBindBuffer(GL_ARRAY_BUFFER, solids_.instances);
    upload(GL_ARRAY_BUFFER, list.solids, GL_STREAM_DRAW);

    // On only for the boxes, which hide each other by depth; quads are drawn without the test, so
    // their order in the list decides what lies on top.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The null pointer is offset 0 in the layout's index buffer, and the index type has to match
    // the 16-bit indices of `BoxMesh`.
    glDrawElementsInstanced(GL_TRIANGLES, boxIndexCount_, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(list.solids.size()));
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace kalvire
