#pragma once
// A sprite drawn in the world, tinted. `size` (local units) stretches it, when set, in place
// of the sprite's own pixel size; `pivot` (0..1 of the size) is the point that sits at the
// object's origin.
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace pw {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    Vector2 size;  // zero: the sprite's own size
    Vector2 pivot{0.5f, 0.5f};

    static void Declare(TypeBuilder<SpriteRenderer>& t) {
        t.base<Renderer>()
            .field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("flipX", &SpriteRenderer::flipX)
            .field("flipY", &SpriteRenderer::flipY)
            .field("size", &SpriteRenderer::size)
            .field("pivot", &SpriteRenderer::pivot);
    }
};

}  // namespace pw
