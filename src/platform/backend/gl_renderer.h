#pragma once
// The OpenGL 3.3 core renderer of what the platform holds: for every camera (by depth) the
// meshes of mesh renderers, lit simply by the first directional light and the ambient
// colour (materials whose shader name contains "Unlit" show their colour as it is), their
// material colours and textures; sprites, lines, trails and particles; world-space canvases
// (through the main camera, depth-tested against the scene); then the screen canvases by
// sorting order (images and texts) and the banner area. Needs a current GL 3.3
// core context.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/text_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"

namespace pw {
class Camera;
class Canvas;
class GameObject;
}  // namespace pw

namespace pw::backend {

// A banner shown by the ads stand-in: a strip of the screen in pixels, with its label.
struct BannerArea {
    Rect rect;
    std::string label = "Banner";
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    // Compiles the shaders and opens the fonts; false (with `error`) on failure.
    bool Init(std::string* error);
    // Draws one frame of the engine's loaded scenes into the current framebuffer of
    // width x height pixels.
    void Draw(Engine& engine, int width, int height);
    // The framebuffer's pixels as RGBA8, top row first.
    std::vector<uint8_t> ReadPixels(int width, int height) const;
    // Where the banner is, while one is shown.
    void SetBannerSource(std::function<std::optional<BannerArea>()> source) {
        banner_ = std::move(source);
    }

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int count = 0;
    };
    struct FlatVertex {
        float x, y, z, u, v, r, g, b, a;
    };
    const Mesh& MeshFor(PrimitiveMesh mesh);
    // The mesh deformed by the renderer's blend shapes, in a buffer refilled per draw.
    const Mesh& BlendedMeshFor(PrimitiveMesh mesh, const SkinnedMeshRenderer& renderer);
    unsigned TextureFor(const std::string& path);
    void DrawCamera(Engine& engine, Camera& camera, bool first);
    void DrawMeshes(Engine& engine, const Matrix4x4& viewProj, bool transparent);
    void DrawWorldFlat(Engine& engine, Camera& camera, const Matrix4x4& viewProj);
    void DrawUiObject(GameObject* object, float scale, int width, int height);
    // The world-space canvases, seen by the main camera.
    void DrawWorldCanvases(Engine& engine, Camera& camera, const Matrix4x4& viewProj);
    void DrawWorldUiObject(GameObject* object, Camera& camera, const Matrix4x4& viewProj);
    void DrawBanner(int width, int height);
    // The immediate-mode developer windows, over everything.
    void DrawImmediateGui(int height);
    // Draws the laid-out text quads of textQuads_.
    void DrawTextQuads();
    // Streams flat vertices (triangles) with one texture.
    void Flat(const std::vector<FlatVertex>& vertices, unsigned texture, const Matrix4x4& mvp);
    void FlatQuad(std::vector<FlatVertex>& out, const Vector2 corners[4], Color c, float u0 = 0,
                  float v0 = 0, float u1 = 1, float v1 = 1);

    unsigned litProgram_ = 0, flatProgram_ = 0;
    unsigned flatVao_ = 0, flatVbo_ = 0;
    unsigned white_ = 0, dot_ = 0;
    std::map<PrimitiveMesh, Mesh> meshes_;
    // Per mesh kind: the undeformed vertices, and a buffer for deformed ones (its own
    // vertex buffer, the kind's index buffer).
    std::map<PrimitiveMesh, std::vector<float>> baseVertices_;
    std::map<PrimitiveMesh, Mesh> blendMeshes_;
    std::vector<float> blendScratch_;
    std::map<std::string, unsigned> textures_;
    TextRenderer text_;
    Matrix4x4 screenProj_;
    std::function<std::optional<BannerArea>()> banner_;
    std::vector<FlatVertex> scratch_;
    std::vector<TextQuad> textQuads_;  // reused from text to text
};

}  // namespace pw::backend
