/*
 * Draws the engine's scene and interface with two shader programs: a lit one for meshes and a flat
 * one for everything made of coloured, textured triangles. Draw runs the cameras in depth order,
 * then lays the screen canvases, the banner and the immediate windows over them in pixel
 * coordinates. Meshes and textures are built on first use and cached until the destructor. The
 * flat paths share the scratch_ and textQuads_ buffers, so each batch has to be cleared, filled
 * and drawn before the next one starts. Init must succeed first, and the GL context must be
 * current throughout, including on destruction.
 */
#include "platform/backend/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/png_io.h"
#include "platform/backend/primitive_meshes.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/reveal_material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/immediate_gui.h"

namespace pw::backend {

namespace {
// The attribute locations 0, 1 and 2 match the layout set up in MeshFor and BlendedMeshFor.
// Normals get their own matrix because uModel would tilt them under uneven scaling.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormal;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vNormal = uNormal * aNormal;
    vWorld = (uModel * vec4(aPos, 1.0)).xyz;
    vUv = aUv;
})";
// uLightDir points the way the light travels, hence the minus sign. A point light fades with the
// square of its remaining range: with range 5 and distance 2.5, fall is 0.5 and the light counts
// for 0.25. Emission is added after lighting, so it shows in the dark as well. The arrays of 4
// must agree with the limit DrawMeshes passes to ActivePointLights.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
// UV-reveal materials: shown only within uRevealSphere (centre, radius) while uReveal is 1;
// 2 hides them (the light is off).
uniform int uReveal;
uniform vec4 uRevealSphere;
uniform vec3 uEmission;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
out vec4 fragColor;
void main() {
    if (uReveal == 2 || (uReveal == 1 && distance(vWorld, uRevealSphere.xyz) > uRevealSphere.w))
        discard;
    vec4 c = uColor * texture(uTex, vUv);
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient + max(dot(n, -uLightDir), 0.0) * uLightColor;
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPos[i] - vWorld;
            float fall = clamp(1.0 - length(d) / uPointRange[i], 0.0, 1.0);
            light += uPointColor[i] * fall * fall * max(dot(n, normalize(d)), 0.0);
        }
        c.rgb *= light;
    }
    c.rgb += uEmission;
    fragColor = c;
})";
// Colour travels with each vertex, so ribbons can blend from one colour to the next and a batch
// needs no colour uniform.
constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vUv = aUv;
    vColor = aColor;
})";
// The texture multiplies the vertex colour, so binding the one-pixel white texture gives plain
// colour with the same program.
constexpr const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); })";

// Answers 0 on failure, which is never a valid shader name; the driver's log goes to `error`, cut
// to the buffer's size.
unsigned Compile(GLenum kind, const char* source, std::string* error) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

unsigned Link(const char* vs, const char* fs, std::string* error) {
    // The fragment shader is compiled only if the vertex shader was, so `error` keeps the first
    // failure.
    unsigned v = Compile(GL_VERTEX_SHADER, vs, error);
    unsigned f = v ? Compile(GL_FRAGMENT_SHADER, fs, error) : 0;
    if (!f) return 0;
    unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // The program keeps attached shaders alive; these calls only mark them to go when the program
    // does.
    glDeleteShader(v);
    glDeleteShader(f);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        if (error) *error = std::string("program: ") + log;
        return 0;
    }
    return p;
}

// Expects tightly packed RGBA rows, the first of which becomes v = 0. Leaves the new texture
// bound.
unsigned MakeTexture(int w, int h, const uint8_t* rgba, bool smooth) {
    unsigned t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter must be set: GL's default expects mipmaps, and with only level 0
    // uploaded the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    // Clamping keeps linear filtering from mixing in the opposite edge at the border of an image.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Accepts null, so the result of GetComponent can be passed straight in.
bool Drawn(const Component* c) {
    return c && c->enabled() && c->gameObject() && c->gameObject()->activeInHierarchy();
}

// Vectors too short to have a direction become zero instead of dividing by almost nothing. In a
// ribbon, a zero side vector collapses the width at that point.
Vector3 Normalized(Vector3 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 1e-8f ? v * (1.0f / l) : Vector3{0, 0, 0};
}

// Alpha is multiplied as well: 0.5 on a sprite and 0.5 on its material give 0.25.
Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    for (auto& [k, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    // The index buffer is not deleted here, because blended meshes borrow it from meshes_, where
    // the loop above already freed it.
    for (auto& [k, m] : blendMeshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
    }
    // Paths that could not be loaded map to white_, so its name may be deleted more than once; GL
    // ignores names that no longer exist.
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t);
    if (flatVao_) glDeleteVertexArrays(1, &flatVao_);
    if (flatVbo_) glDeleteBuffers(1, &flatVbo_);
    if (white_) glDeleteTextures(1, &white_);
    if (dot_) glDeleteTextures(1, &dot_);
    if (litProgram_) glDeleteProgram(litProgram_);
    if (flatProgram_) glDeleteProgram(flatProgram_);
}

// Builds the programs, the two built-in textures and the flat vertex layout, then starts the text
// renderer. On failure, what exists stays in the members for the destructor, which skips names
// that are still 0.
bool GlRenderer::Init(std::string* error) {
    litProgram_ = Link(kLitVertex, kLitFragment, error);
    flatProgram_ = litProgram_ ? Link(kFlatVertex, kFlatFragment, error) : 0;
    if (!flatProgram_) return false;
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white, false);
    // A soft round dot for particles.
    std::vector<uint8_t> dot(32 * 32 * 4, 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Maps texel centres to -1..1 across the dot: x = 0 gives -0.96875 and x = 15 gives
            // -0.03125, so the dot is symmetric.
            const float dx = (x + 0.5f) / 16 - 1, dy = (y + 0.5f) / 16 - 1;
            // Doubling the falloff keeps the inner half of the radius opaque and fades the outer
            // half. At distance 0.75, a is 0.25 and the alpha is 127; the corners lie beyond 1 and
            // clamp to 0. Colour stays white throughout, so filtering does not darken the rim.
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            dot[(y * 32 + x) * 4 + 3] = static_cast<uint8_t>(255 * std::min(1.0f, a * 2));
        }
    dot_ = MakeTexture(32, 32, dot.data(), true);
    glGenVertexArrays(1, &flatVao_);
    glGenBuffers(1, &flatVbo_);
    glBindVertexArray(flatVao_);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
    // FlatVertex must stay nine packed floats: position at 0, texture coordinates at 3, colour at
    // 5. The vertex array remembers flatVbo_ from these calls, so Flat can refill the buffer
    // without describing it again.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    return text_.Init(error);
}

// Builds and uploads a shape the first time it is asked for; later calls only look it up. The
// count is that of the indices, as glDrawElements needs.
const GlRenderer::Mesh& GlRenderer::MeshFor(PrimitiveMesh kind) {
    if (auto it = meshes_.find(kind); it != meshes_.end()) return it->second;
    MeshData data = BuildPrimitive(kind);
    Mesh m;
    m.count = static_cast<int>(data.indices.size());
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(float), data.vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records the index buffer binding, so this must happen while m.vao is bound.
    // The array is unbound at the end so that later binds do not alter it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(uint32_t),
                 data.indices.data(), GL_STATIC_DRAW);
    // Eight floats per vertex: position at 0, normal at 3, texture coordinates at 6. The offset is
    // a * 3, and only the last attribute has two components.
    for (int a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, a == 2 ? 2 : 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                              reinterpret_cast<void*>(size_t(a * 3) * sizeof(float)));
    }
    glBindVertexArray(0);
    return meshes_.emplace(kind, m).first->second;
}

// Deforms a shape on the CPU and uploads it on each call. There is one buffer per shape, not per
// object, so the result must be drawn before the next call for the same shape, as DrawMeshes does.
const GlRenderer::Mesh& GlRenderer::BlendedMeshFor(PrimitiveMesh kind,
                                                   const SkinnedMeshRenderer& renderer) {
    const Mesh& base = MeshFor(kind);
    auto [it, made] = blendMeshes_.try_emplace(kind);
    Mesh& m = it->second;
    // Only the first use of a shape creates GL objects; the layout is the same as in MeshFor, with
    // a vertex buffer of its own.
    if (made) {
        // An untouched copy is kept because each blend starts from the original shape; working on
        // the last result would add the weights up frame after frame.
        baseVertices_[kind] = BuildPrimitive(kind).vertices;
        m.count = base.count;
        m.ebo = base.ebo;  // shared with the undeformed mesh
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        for (int a = 0; a < 3; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, a == 2 ? 2 : 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                                  reinterpret_cast<void*>(size_t(a * 3) * sizeof(float)));
        }
        glBindVertexArray(0);
    }
    const std::vector<float>& v = baseVertices_[kind];
    blendScratch_.assign(v.begin(), v.end());
    // Steps vertex by vertex and rewrites position and normal; the texture coordinates in p[6] and
    // p[7] stay as copied.
    for (size_t i = 0; i + 8 <= blendScratch_.size(); i += 8) {
        float* p = &blendScratch_[i];
        const Vector3 pos =
            BlendVertex({p[0], p[1], p[2]}, renderer.blendShapeTargets, renderer.blendShapeWeights);
        const Vector3 n =
            BlendNormal({p[3], p[4], p[5]}, renderer.blendShapeTargets, renderer.blendShapeWeights);
        p[0] = pos.x, p[1] = pos.y, p[2] = pos.z;
        p[3] = n.x, p[4] = n.y, p[5] = n.z;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    // Giving the buffer new storage leaves earlier draws from it unaffected, even when two objects
    // of one shape are blended in the same frame.
    glBufferData(GL_ARRAY_BUFFER, blendScratch_.size() * sizeof(float), blendScratch_.data(),
                 GL_STREAM_DRAW);
    return m;
}

// An empty path answers the white texture, so untextured things take the same route as textured
// ones and show their plain colour.
unsigned GlRenderer::TextureFor(const std::string& path) {
    if (path.empty()) return white_;
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    unsigned t = white_;
    RgbaImage image;
    std::string error;
    auto file = Resources::Locate(path);
    if (file && ReadPng(*file, image, &error)) {
        // Bottom row first, so that v = 0 is the bottom of the image.
        std::vector<uint8_t> flipped(image.pixels.size());
        const size_t row = size_t(image.width) * 4;
        for (int y = 0; y < image.height; ++y)
            std::copy_n(&image.pixels[size_t(image.height - 1 - y) * row], row, &flipped[y * row]);
        t = MakeTexture(image.width, image.height, flipped.data(), true);
    } else {
        Log::Warning("Texture " + path + " cannot be drawn: " + (file ? error : "not found"));
    }
    // Failures are cached too, as white. The file is then not searched for again on each frame and
    // the warning appears once per path.
    textures_[path] = t;
    return t;
}

// Draws a whole frame into the current framebuffer. Width and height are in pixels and should
// match what the canvases were laid out for, as the interface is placed in screen pixels.
void GlRenderer::Draw(Engine& engine, int width, int height) {
    glViewport(0, 0, width, height);
    // Quads here run lower left, upper left, upper right, which is clockwise; GL's default culling
    // would take that for a back face.
    glDisable(GL_CULL_FACE);
    std::vector<Camera*> cameras = Camera::allCameras();
    // Lower depth is drawn first and so lies underneath. The stable sort keeps cameras of equal
    // depth in their listed order from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // DrawCamera does the clearing otherwise, so with no camera the last frame's picture would
    // remain under the interface.
    if (cameras.empty()) {
        const Color bg = RenderSettings::Get().backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(engine, *cameras[i], i == 0);

    // From here on drawing order alone decides what is on top, so canvases, banner and windows
    // cover the scene whatever its depth.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel with the origin at the bottom left. The banner, windows and text quads
    // use this matrix too, so it is set before them.
    screenProj_ = Matrix4x4::Ortho(0, float(width), 0, float(height), -1, 1);
    std::vector<Canvas*> canvases;
    // Only root canvases start a walk, since nested ones are reached through their parents'
    // children. World-space ones were drawn with the main camera.
    for (Canvas* c : engine.FindObjectsOfType<Canvas>(false))
        if (c->enabled() && c->isRootCanvas() && c->renderMode != CanvasRenderMode::WorldSpace)
            canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) DrawUiObject(c->gameObject(), c->scaleFactor(), width, height);
    DrawBanner(width, height);
    DrawImmediateGui(height);
    // Comes after the last text of the frame, as the quads placed before it name textures that
    // come from text_.
    text_.EndFrame();
    glDisable(GL_BLEND);
}

// Draws opaque meshes first so that they fill the depth buffer, then blended things, which are
// tested against it.
void GlRenderer::DrawCamera(Engine& engine, Camera& camera, bool first) {
    const Color bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    // glClear obeys the depth mask, so writing must be on or the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    // Later cameras clear only depth: they draw over the earlier picture without being hidden by
    // its geometry.
    glClear(first ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    const Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawMeshes(engine, viewProj, false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces test depth but do not write it, so one see-through thing does not cut out
    // another drawn after it.
    glDepthMask(GL_FALSE);
    DrawMeshes(engine, viewProj, true);
    DrawWorldFlat(engine, camera, viewProj);
    // World canvases are drawn for the main camera alone, so extra cameras do not repeat them.
    if (&camera == Camera::main()) DrawWorldCanvases(engine, camera, viewProj);
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawWorldCanvases(Engine& engine, Camera& camera, const Matrix4x4& viewProj) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine.FindObjectsOfType<Canvas>(false))
        if (c->enabled() && c->isRootCanvas() && c->renderMode == CanvasRenderMode::WorldSpace)
            canvases.push_back(c);
    // Far ones first, so that blending over nearer ones comes out right.
    const Vector3 eye = camera.transform()->position();
    // Squared distance gives the same order as the true distance and saves a root.
    auto distance = [&](Canvas* c) { return (c->transform()->position() - eye).sqrMagnitude(); };
    std::stable_sort(canvases.begin(), canvases.end(), [&](Canvas* a, Canvas* b) {
        // The sorting order outranks distance: a near canvas of order 0 is still drawn before, and
        // so under, a far one of order 1.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return distance(a) > distance(b);
    });
    for (Canvas* c : canvases) DrawWorldUiObject(c->gameObject(), camera, viewProj);
}

// Draws an object and then its children, so children lie on top of their parent. An inactive
// object ends the walk for its whole branch; one with nothing to draw still passes it on.
void GlRenderer::DrawWorldUiObject(GameObject* o, Camera& camera, const Matrix4x4& viewProj) {
    if (!o->activeInHierarchy()) return;
    auto* rt = o->GetComponent<RectTransform>();
    auto* image = o->GetComponent<Image>();
    auto* text = o->GetComponent<Text>();
    if (rt && (Drawn(image) || Drawn(text))) {
        // The canvas group's alpha is applied to both image and text of this object.
        const float alpha = GroupStateOf(o).alpha;
        const Rect r = rt->rect();
        // Positions go to world space here, so viewProj alone places them and rotated canvases
        // need no special case.
        auto vertex = [&](Vector2 local, float u, float v, Color c) {
            const Vector3 p = rt->LocalToWorldPoint(local);
            return FlatVertex{p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
        };
        // A rectangle of own space, with texture coordinates.
        auto quad = [&](Rect q, Color c, float u0, float v0, float u1, float v1) {
            const FlatVertex ll = vertex(q.min(), u0, v0, c),
                             ul = vertex({q.x, q.y + q.height}, u0, v1, c),
                             ur = vertex(q.max(), u1, v1, c),
                             lr = vertex({q.x + q.width, q.y}, u1, v0, c);
            // Appends two triangles; callers clear scratch_ beforehand.
            scratch_.insert(scratch_.end(), {ll, ul, ur, ll, ur, lr});
        };
        if (Drawn(image)) {
            Color c = image->color;
            c.a *= alpha;
            float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
            unsigned tex = white_;
            Rect q = r;
            if (const Sprite* s = image->sprite.get()) {
                tex = TextureFor(s->texture ? s->texture->path : "");
                // Picks the sprite's part of a shared texture. With a texture 256 wide, x = 64 and
                // width 64 give u from 0.25 to 0.5. A size of zero keeps the full 0..1 range and
                // avoids the division.
                if (s->texture && s->texture->width && s->texture->height) {
                    const float tw = float(s->texture->width), th = float(s->texture->height);
                    u0 = s->x / tw, u1 = (s->x + s->width) / tw;
                    v0 = s->y / th, v1 = (s->y + s->height) / th;
                }
                if (image->preserveAspect && s->width > 0 && s->height > 0 && r.width > 0 &&
                    r.height > 0) {
                    // The smaller ratio lets the whole sprite fit, centred. A 50 by 50 sprite in a
                    // 200 by 100 rectangle has k = 2, becoming 100 by 100 with 50 free on either
                    // side.
                    const float k = std::min(r.width / s->width, r.height / s->height);
                    q = {r.x + (r.width - k * s->width) / 2, r.y + (r.height - k * s->height) / 2,
                         k * s->width, k * s->height};
                }
            }
            // Trims the right side of the rectangle and of the texture range together, so the
            // image is cut and not squeezed: 0.25 of a 200 wide quad leaves 50, with a quarter of
            // the picture.
            if (image->fillAmount < 1) {
                const float f = std::clamp(image->fillAmount, 0.0f, 1.0f);
                q.width *= f;
                u1 = u0 + (u1 - u0) * f;
            }
            scratch_.clear();
            quad(q, c, u0, v0, u1, v1);
            Flat(scratch_, tex, viewProj);
        }
        // Texts are rendered at about the pixels they cover on screen: pixels per unit from
        // the projection of the rectangle's width at its centre.
        Vector2 a, b;
        const Vector2 mid = r.center();
        // The text is skipped when either edge has no screen position, since no scale could be
        // worked out.
        if (Drawn(text) && r.width > 0 && r.height > 0 &&
            rt->LocalToScreenPoint({mid.x - r.width / 2, mid.y}, a) &&
            rt->LocalToScreenPoint({mid.x + r.width / 2, mid.y}, b)) {
            // Rounded to eighths, so small camera moves keep the same text size. A width of 200
            // units covering 330 pixels gives 1.65, times 8 is 13.2, so k is 13 / 8 = 1.625. The
            // limits bound the size for very near and very far canvases.
            const float k =
                std::clamp(std::round((b - a).magnitude() / r.width * 8) / 8, 0.125f, 8.0f);
            // The layout works in a box k times the rectangle, starting at 0, 0; the loop below
            // divides by k and adds the rectangle's corner to return to local units.
            textQuads_.clear();
            text_.Place(text->Layout(r.width * k, r.height * k, k), text->alignment, 0, 0,
                        r.width * k, r.height * k, alpha, textQuads_);
            for (const TextQuad& tq : textQuads_) {
                scratch_.clear();
                // Run textures hold their top row first.
                quad({r.x + tq.x / k, r.y + tq.y / k, tq.width / k, tq.height / k}, tq.color, 0, 1,
                     1, 0);
                Flat(scratch_, tq.texture, viewProj);
            }
        }
    }
    for (auto& child : o->children()) DrawWorldUiObject(child.get(), camera, viewProj);
}

// Runs twice per camera, for opaque and for transparent meshes. It selects the program and sets
// the lights again each time, because flat drawing in between switches programs.
void GlRenderer::DrawMeshes(Engine& engine, const Matrix4x4& viewProj, bool transparent) {
    glUseProgram(litProgram_);
    const int uMvp = glGetUniformLocation(litProgram_, "uMvp");
    const int uNormal = glGetUniformLocation(litProgram_, "uNormal");
    const int uReveal = glGetUniformLocation(litProgram_, "uReveal");
    const int uRevealSphere = glGetUniformLocation(litProgram_, "uRevealSphere");
    const int uColor = glGetUniformLocation(litProgram_, "uColor");
    const int uLit = glGetUniformLocation(litProgram_, "uLit");
    const int uLightDir = glGetUniformLocation(litProgram_, "uLightDir");
    const int uLightColor = glGetUniformLocation(litProgram_, "uLightColor");
    const int uAmbient = glGetUniformLocation(litProgram_, "uAmbient");

    // The first directional light; without one a soft light from above and behind the viewer.
    Vector3 lightDir = Normalized({0.35f, -1.0f, 0.6f});
    Color lightColor{0.8f, 0.8f, 0.8f, 1};
    // The first enabled directional light replaces the default entirely; any further ones are
    // ignored. Intensity is folded into the colour, so the shader needs no uniform for it.
    for (Light* l : engine.FindObjectsOfType<Light>(false)) {
        if (!l->enabled() || l->type != LightType::Directional) continue;
        lightDir = Normalized(l->transform()->forward());
        lightColor = {l->color.r * l->intensity, l->color.g * l->intensity,
                      l->color.b * l->intensity, 1};
        break;
    }
    const Color ambient = RenderSettings::Get().ambientLight;
    // At most 4, the size of the shader's uniform arrays.
    const std::vector<PointLightData> points = ActivePointLights(engine, 4);
    glUniform1i(glGetUniformLocation(litProgram_, "uPointCount"), static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        const PointLightData& p = points[i];
        glUniform3f(glGetUniformLocation(litProgram_, ("uPointPos" + at).c_str()), p.position.x,
                    p.position.y, p.position.z);
        glUniform3f(glGetUniformLocation(litProgram_, ("uPointColor" + at).c_str()), p.color.r,
                    p.color.g, p.color.b);
        glUniform1f(glGetUniformLocation(litProgram_, ("uPointRange" + at).c_str()), p.range);
    }
    const int uModel = glGetUniformLocation(litProgram_, "uModel");
    const int uEmission = glGetUniformLocation(litProgram_, "uEmission");
    glUniform3f(uLightDir, lightDir.x, lightDir.y, lightDir.z);
    glUniform3f(uLightColor, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(uAmbient, ambient.r, ambient.g, ambient.b);
    glActiveTexture(GL_TEXTURE0);

    engine.ForEachObject([&](GameObject* o) {
        if (!o->activeInHierarchy()) return;
        PrimitiveMesh kind = PrimitiveMesh::None;
        Renderer* r = nullptr;
        const SkinnedMeshRenderer* blended = nullptr;
        // A drawable MeshRenderer takes precedence over a skinned one on the same object. Without
        // a MeshFilter the shape stays None and the object is skipped below.
        if (auto* mr = o->GetComponent<MeshRenderer>(); Drawn(mr)) {
            if (auto* mf = o->GetComponent<MeshFilter>()) kind = mf->mesh;
            r = mr;
        } else if (auto* sk = o->GetComponent<SkinnedMeshRenderer>(); Drawn(sk)) {
            kind = sk->mesh;
            r = sk;
            if (BlendShapesActive(sk->blendShapeTargets, sk->blendShapeWeights)) blended = sk;
        }
        if (!r || kind == PrimitiveMesh::None) return;
        // Only the first material is used; without one the mesh is plain white, lit and
        // untextured.
        const Material* mat = r->materials.empty() ? nullptr : r->materials[0].get();
        const Color color = mat ? mat->color() : Color::white();
        // Sorts each mesh into exactly one of the two passes. The margin below 1 keeps an alpha
        // that rounding left slightly short among the opaque ones.
        if ((color.a < 0.999f) != transparent) return;
        const Matrix4x4 model = o->transform()->localToWorldMatrix();
        const Matrix4x4 mvp = viewProj * model;
        // The inverse transpose keeps normals at right angles to their surface under uneven
        // scaling: stretching x by 2 must halve a normal's x. The shader normalizes the length
        // afterwards.
        const Matrix4x4 nm = model.inverse().transpose();
        // Takes the upper left 3 by 3 of a column-major matrix, which is why elements 3 and 7 are
        // passed over.
        const float normal[9] = {nm.m[0], nm.m[1], nm.m[2], nm.m[4], nm.m[5],
                                 nm.m[6], nm.m[8], nm.m[9], nm.m[10]};
        glUniformMatrix4fv(uMvp, 1, GL_FALSE, mvp.m);
        glUniformMatrix4fv(uModel, 1, GL_FALSE, model.m);
        glUniformMatrix3fv(uNormal, 1, GL_FALSE, normal);
        const RevealSphere reveal = RevealSphereOf(mat);
        // Matches the shader's cases: 0 draws normally, 1 only inside the sphere, 2 not at all.
        glUniform1i(uReveal, reveal.uvReveal ? (reveal.visible ? 1 : 2) : 0);
        glUniform4f(uRevealSphere, reveal.center.x, reveal.center.y, reveal.center.z,
                    reveal.radius);
        glUniform4f(uColor, color.r, color.g, color.b, color.a);
        const Color glow = EmissionOf(mat);
        glUniform3f(uEmission, glow.r, glow.g, glow.b);
        // Chosen by name: any shader whose name contains "Unlit" skips the light sum but still
        // gets its emission.
        const bool unlit = mat && mat->shader.find("Unlit") != std::string::npos;
        glUniform1i(uLit, unlit ? 0 : 1);
        glBindTexture(GL_TEXTURE_2D, TextureFor(mat ? mat->mainTexture().path : ""));
        // The blended buffer is refilled here and drawn straight away, before another object of
        // the same shape can overwrite it.
        const Mesh& mesh = blended ? BlendedMeshFor(kind, *blended) : MeshFor(kind);
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
    });
    glBindVertexArray(0);
}

// Uploads one batch of triangles and draws it with one texture and one matrix. Blending and depth
// state are the caller's. The vertices are copied into the buffer, so the caller may reuse its
// vector at once.
void GlRenderer::Flat(const std::vector<FlatVertex>& v, unsigned texture, const Matrix4x4& mvp) {
    if (v.empty()) return;
    glUseProgram(flatProgram_);
    const int uMvp = glGetUniformLocation(flatProgram_, "uMvp");
    glUniformMatrix4fv(uMvp, 1, GL_FALSE, mvp.m);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(flatVao_);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
    glBufferData(GL_ARRAY_BUFFER, v.size() * sizeof(FlatVertex), v.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(v.size()));
    glBindVertexArray(0);
}

// Corners come in the order lower left, upper left, upper right, lower right. It appends to `out`
// without clearing, and z is 0 because these quads belong to the screen.
void GlRenderer::FlatQuad(std::vector<FlatVertex>& out, const Vector2 c[4], Color col, float u0,
                          float v0, float u1, float v1) {
    const FlatVertex ll{c[0].x, c[0].y, 0, u0, v0, col.r, col.g, col.b, col.a};
    const FlatVertex ul{c[1].x, c[1].y, 0, u0, v1, col.r, col.g, col.b, col.a};
    const FlatVertex ur{c[2].x, c[2].y, 0, u1, v1, col.r, col.g, col.b, col.a};
    const FlatVertex lr{c[3].x, c[3].y, 0, u1, v0, col.r, col.g, col.b, col.a};
    out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
}

// Draws lines, trails and particles as the walk meets them, but only collects sprites, which need
// sorting before they can be blended. They are therefore drawn after all the others.
void GlRenderer::DrawWorldFlat(Engine& engine, Camera& camera, const Matrix4x4& viewProj) {
    const Vector3 eye = camera.transform()->position();
    const Vector3 camRight = camera.transform()->right(), camUp = camera.transform()->up();
    auto vertex = [](Vector3 p, float u, float v, Color c) {
        return FlatVertex{p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
    };
    // A camera-facing ribbon through points with widths and colours.
    auto ribbon = [&](const std::vector<Vector3>& pts, auto widthAt, auto colorAt) {
        std::vector<FlatVertex>& out = scratch_;
        out.clear();
        const size_t n = pts.size();
        // Two points are the least that make a segment; this also keeps n - 1 below from being
        // zero.
        if (n < 2) return;
        std::vector<Vector3> left(n), right(n);
        for (size_t i = 0; i < n; ++i) {
            // The direction at a point runs from its previous to its next neighbour, so the ribbon
            // bends smoothly at joints. The ends have one neighbour and use themselves as the
            // other.
            const Vector3 d = pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0];
            // The cross product is perpendicular to both the line and the view ray, which turns
            // the flat side to the eye.
            const Vector3 side = Normalized(Vector3::Cross(d, pts[i] - eye));
            const float w = widthAt(float(i) / (n - 1)) / 2;
            left[i] = pts[i] - side * w;
            right[i] = pts[i] + side * w;
        }
        // Neighbouring segments share their edge points, so no gaps open at bends. Three points
        // make two segments and 12 vertices.
        for (size_t i = 0; i + 1 < n; ++i) {
            const Color a = colorAt(float(i) / (n - 1)), b = colorAt(float(i + 1) / (n - 1));
            out.insert(out.end(), {vertex(left[i], 0, 0, a), vertex(right[i], 0, 1, a),
                                   vertex(right[i + 1], 1, 1, b), vertex(left[i], 0, 0, a),
                                   vertex(right[i + 1], 1, 1, b), vertex(left[i + 1], 1, 0, b)});
        }
        Flat(out, white_, viewProj);
    };

    // Holds the squared distance to the eye, used only for comparing.
    struct SpriteItem {
        SpriteRenderer* r;
        float distance;
    };
    std::vector<SpriteItem> sprites;
    engine.ForEachObject([&](GameObject* o) {
        if (!o->activeInHierarchy()) return;
        if (auto* s = o->GetComponent<SpriteRenderer>(); Drawn(s) && s->sprite) {
            const Vector3 d = o->transform()->position() - eye;
            sprites.push_back({s, d.x * d.x + d.y * d.y + d.z * d.z});
        }
        if (auto* l = o->GetComponent<LineRenderer>(); Drawn(l) && l->positionCount() >= 2) {
            // A copy, so that converting to world space and closing the loop leave the component's
            // own points alone.
            std::vector<Vector3> pts = l->positions;
            if (!l->useWorldSpace)
                for (auto& p : pts) p = o->transform()->TransformPoint(p);
            // Repeating the first point draws the closing segment; the end width and colour are
            // then reached back at the start.
            if (l->loop) pts.push_back(pts.front());
            ribbon(
                pts, [&](float t) { return l->startWidth + (l->endWidth - l->startWidth) * t; },
                [&](float t) { return Color::Lerp(l->startColor, l->endColor, t); });
        }
        if (auto* t = o->GetComponent<TrailRenderer>(); Drawn(t)) {
            // Oldest first; the head is the object itself.
            std::vector<Vector3> pts = t->GetPositions();
            pts.push_back(o->transform()->position());
            // Runs from end to start because the oldest point comes first: u = 0 is the tail with
            // endWidth, u = 1 the object with startWidth. From 1 down to 0, the middle is 0.5
            // wide.
            ribbon(
                pts, [&](float u) { return t->endWidth + (t->startWidth - t->endWidth) * u; },
                [&](float u) { return Color::Lerp(t->endColor, t->startColor, u); });
        }
        if (auto* ps = o->GetComponent<ParticleSystem>(); Drawn(ps) && ps->particleCount() > 0) {
            std::vector<FlatVertex>& out = scratch_;
            out.clear();
            for (const Particle& p : ps->particles()) {
                // Half the size along the camera's right and up axes, so each particle is a square
                // facing the camera, centred on its position. All particles of a system go out in
                // one batch.
                const Vector3 r = camRight * (p.size / 2), u = camUp * (p.size / 2);
                const Color c = p.color;
                const FlatVertex a = vertex(p.position - r - u, 0, 0, c),
                                 b = vertex(p.position - r + u, 0, 1, c),
                                 cc = vertex(p.position + r + u, 1, 1, c),
                                 d = vertex(p.position + r - u, 1, 0, c);
                out.insert(out.end(), {a, b, cc, a, cc, d});
            }
            Flat(out, dot_, viewProj);
        }
    });

    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteItem& a, const SpriteItem& b) {
        // Sorting order decides first; within the same order the farther sprite is drawn first, so
        // nearer ones blend over it.
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.distance > b.distance;
    });
    for (const SpriteItem& item : sprites) {
        const Sprite& s = *item.r->sprite;
        // Turns pixels into world units; a missing value falls back to 100, so a sprite 200 pixels
        // wide becomes 2 units. An explicit size on the renderer takes the place of this.
        const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
        const bool sized = item.r->size.x > 0 || item.r->size.y > 0;
        const float w = sized ? item.r->size.x : s.width / ppu;
        const float h = sized ? item.r->size.y : s.height / ppu;
        // Places the pivot at the object's origin: with w = 2, a pivot of 0.5 spans -1 to 1 and a
        // pivot of 0 spans 0 to 2.
        const float x0 = -w * item.r->pivot.x, x1 = x0 + w;
        const float y0 = -h * item.r->pivot.y, y1 = y0 + h;
        // The 1 only prevents a division by zero; with no known texture width the coordinates are
        // replaced by the full 0..1 range below.
        const float tw = s.texture && s.texture->width ? float(s.texture->width) : 1;
        const float th = s.texture && s.texture->height ? float(s.texture->height) : 1;
        float u0 = s.x / tw, u1 = (s.x + s.width) / tw, v0 = s.y / th, v1 = (s.y + s.height) / th;
        if (!s.texture || !s.texture->width) u0 = v0 = 0, u1 = v1 = 1;
        // Flipping swaps texture coordinates and leaves the corners alone, so the sprite mirrors
        // within its own rectangle and does not move about its pivot.
        if (item.r->flipX) std::swap(u0, u1);
        if (item.r->flipY) std::swap(v0, v1);
        const Transform* tr = item.r->transform();
        const Color c = item.r->materials.empty()
                            ? item.r->color
                            : Mul(item.r->color, item.r->materials[0]->color());
        const FlatVertex a = vertex(tr->TransformPoint({x0, y0, 0}), u0, v0, c),
                         b = vertex(tr->TransformPoint({x0, y1, 0}), u0, v1, c),
                         cc = vertex(tr->TransformPoint({x1, y1, 0}), u1, v1, c),
                         d = vertex(tr->TransformPoint({x1, y0, 0}), u1, v0, c);
        scratch_.assign({a, b, cc, a, cc, d});
        Flat(scratch_, TextureFor(s.texture ? s.texture->path : ""), viewProj);
    }
}

// The screen-space counterpart of DrawWorldUiObject, with the same parent-before-children order.
// `scale` is the root canvas's factor from layout units to pixels and is passed down unchanged.
void GlRenderer::DrawUiObject(GameObject* o, float scale, int width, int height) {
    if (!o->activeInHierarchy()) return;
    auto* image = o->GetComponent<Image>();
    auto* text = o->GetComponent<Text>();
    if ((Drawn(image) || Drawn(text)) && o->GetComponent<RectTransform>()) {
        const float alpha = GroupStateOf(o).alpha;
        Vector2 corners[4];
        // The corners arrive already in screen pixels, in the order FlatQuad expects.
        o->GetComponent<RectTransform>()->GetScreenCorners(corners);
        if (Drawn(image)) {
            Color c = image->color;
            c.a *= alpha;
            float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
            unsigned tex = white_;
            if (const Sprite* s = image->sprite.get()) {
                tex = TextureFor(s->texture ? s->texture->path : "");
                if (s->texture && s->texture->width && s->texture->height) {
                    const float tw = float(s->texture->width), th = float(s->texture->height);
                    u0 = s->x / tw, u1 = (s->x + s->width) / tw;
                    v0 = s->y / th, v1 = (s->y + s->height) / th;
                }
                if (image->preserveAspect && s->width > 0 && s->height > 0) {
                    // Fit the sprite's shape inside the rectangle, centred.
                    const Vector2 x = corners[3] - corners[0], y = corners[1] - corners[0];
                    // Lengths are measured along the rectangle's own edges, so the fit also holds
                    // when it is rotated. A 50 by 50 sprite in 200 by 100 pixels gives k = 2, fx =
                    // 0.5 and fy = 1, and the lower left corner moves 50 along the bottom edge.
                    const float rw = std::sqrt(x.x * x.x + x.y * x.y),
                                rh = std::sqrt(y.x * y.x + y.y * y.y);
                    const float k = std::min(rw / s->width, rh / s->height);
                    const float fx = rw > 0 ? k * s->width / rw : 1,
                                fy = rh > 0 ? k * s->height / rh : 1;
                    const Vector2 o0 = corners[0] + x * ((1 - fx) / 2) + y * ((1 - fy) / 2);
                    corners[0] = o0;
                    corners[1] = o0 + y * fy;
                    corners[2] = o0 + y * fy + x * fx;
                    corners[3] = o0 + x * fx;
                }
            }
            if (image->fillAmount < 1) {
                const float f = std::clamp(image->fillAmount, 0.0f, 1.0f);
                // Pulls the right-hand corners towards the left ones along the edges, and shortens
                // the texture range by the same share so the picture is cut off.
                corners[3] = corners[0] + (corners[3] - corners[0]) * f;
                corners[2] = corners[1] + (corners[2] - corners[1]) * f;
                u1 = u0 + (u1 - u0) * f;
            }
            scratch_.clear();
            FlatQuad(scratch_, corners, c, u0, v0, u1, v1);
            Flat(scratch_, tex, screenProj_);
        }
        if (Drawn(text)) {
            // Text quads are upright, so the text goes into the upright box around the four
            // corners.
            float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y,
                  maxY = corners[0].y;
            for (auto& p : corners) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
            // Laid out at rest, so that a scale animation scales the lines rather than
            // breaking them anew every frame.
            const Rect rest = o->GetComponent<RectTransform>()->rect();
            const float restW = rest.width * scale, restH = rest.height * scale;
            if (restW > 0 && restH > 0) {
                textQuads_.clear();
                text_.Place(text->Layout(restW, restH, scale), text->alignment, 0, 0, restW, restH,
                            alpha, textQuads_);
                // The ratio of the size on screen to the size at rest, 1 without animation. A
                // rectangle 100 wide at scale 2 rests at 200 pixels; shown at 240, its lines are
                // stretched by 1.2.
                const float kx = (maxX - minX) / restW, ky = (maxY - minY) / restH;
                for (TextQuad& q : textQuads_) {
                    q.x = minX + q.x * kx, q.width *= kx;
                    q.y = minY + q.y * ky, q.height *= ky;
                }
                DrawTextQuads();
            }
        }
    }
    for (auto& child : o->children()) DrawUiObject(child.get(), scale, width, height);
}

// The banner's source is asked on each frame and may answer nothing, in which case nothing is
// drawn. The area is in screen pixels counted from the bottom left.
void GlRenderer::DrawBanner(int width, int height) {
    if (!banner_) return;
    std::optional<BannerArea> area = banner_();
    if (!area) return;
    const Rect& r = area->rect;
    const Vector2 c[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    scratch_.clear();
    FlatQuad(scratch_, c, Color{0.12f, 0.12f, 0.12f, 0.95f});
    Flat(scratch_, white_, screenProj_);
    textQuads_.clear();
    // The label's size follows the banner: a height of 100 gives text of size 40.
    text_.Layout(ParseRichText(area->label, Color{0.85f, 0.85f, 0.85f, 1}, false), r.height * 0.4f,
                 TextAnchor::MiddleCenter, r.x, r.y, r.width, r.height, 1, 1, textQuads_);
    DrawTextQuads();
}

void GlRenderer::DrawImmediateGui(int height) {
    using Kind = ImmediateGui::Element::Kind;
    // Elements are painted in list order, each over the ones before it.
    for (const ImmediateGui::Element& e : ImmediateGui::Get().elements()) {
        // The windows are laid out from the top-left corner; the screen counts from below.
        const float x = e.rect.x, y = float(height) - e.rect.y - e.rect.height;
        const float w = e.rect.width, h = e.rect.height;
        auto quad = [&](float qx, float qy, float qw, float qh, Color c) {
            const Vector2 corners[4] = {{qx, qy}, {qx, qy + qh}, {qx + qw, qy + qh}, {qx + qw, qy}};
            scratch_.clear();
            FlatQuad(scratch_, corners, c);
            Flat(scratch_, white_, screenProj_);
        };
        auto label = [&](float lx, float ly, float lw, float lh, TextAnchor anchor) {
            textQuads_.clear();
            text_.Layout(ParseRichText(e.text, Color{0.95f, 0.95f, 0.95f, 1}, false), lh * 0.7f,
                         anchor, lx, ly, lw, lh, 1, 1, textQuads_);
            DrawTextQuads();
        };
        switch (e.kind) {
            case Kind::Window: {
                const float bar = ImmediateGui::kTitleHeight;
                quad(x, y, w, h, Color{0.1f, 0.1f, 0.12f, 0.85f});
                // The title bar is the top strip, so it starts one bar height below the upper
                // edge, as y now grows upwards.
                quad(x, y + h - bar, w, bar, Color{0.22f, 0.22f, 0.27f, 0.95f});
                label(x, y + h - bar, w, bar, TextAnchor::MiddleCenter);
                break;
            }
            case Kind::Button:
                quad(x, y, w, h, Color{0.3f, 0.3f, 0.36f, 1});
                label(x, y, w, h, TextAnchor::MiddleCenter);
                break;
            case Kind::Toggle: {
                // For a row 40 high the box is 28 with a margin of 6, the tick inside it is 16,
                // and the label starts at 44 from the left.
                const float box = h * 0.7f, pad = (h - box) / 2;
                quad(x + pad, y + pad, box, box, Color{0.8f, 0.8f, 0.82f, 1});
                if (e.on)
                    quad(x + pad * 2, y + pad * 2, box - pad * 2, box - pad * 2,
                         Color{0.2f, 0.6f, 0.3f, 1});
                label(x + h + 4, y, w - h - 4, h, TextAnchor::MiddleLeft);
                break;
            }
            case Kind::Label:
                label(x, y, w, h, TextAnchor::MiddleLeft);
                break;
        }
    }
}

// Each quad has its own texture, so each needs a separate draw. Positions must already be screen
// pixels; textQuads_ is left as it was for the caller to clear.
void GlRenderer::DrawTextQuads() {
    for (const TextQuad& q : textQuads_) {
        const Vector2 c[4] = {{q.x, q.y},
                              {q.x, q.y + q.height},
                              {q.x + q.width, q.y + q.height},
                              {q.x + q.width, q.y}};
        scratch_.clear();
        // Run textures hold their top row first.
        FlatQuad(scratch_, c, q.color, 0, 1, 1, 0);
        Flat(scratch_, q.texture, screenProj_);
    }
}

// Returns the framebuffer as RGBA with the top row first, as image files expect, while GL delivers
// the bottom row first. Call it before the buffers are swapped, with the size that was drawn.
std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> bottomUp(size_t(width) * height * 4);
    // Packs rows without padding, which the row arithmetic below relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> out(bottomUp.size());
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&bottomUp[size_t(height - 1 - y) * row], row, &out[size_t(y) * row]);
    // The window is opaque whatever the blending left in alpha.
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

}  // namespace pw::backend
