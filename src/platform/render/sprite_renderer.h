#pragma once
// A sprite drawn in the world, tinted.
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace pw {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    static void Declare(TypeBuilder<SpriteRenderer>& t) {
        t.base<Renderer>()
            .field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("flipX", &SpriteRenderer::flipX)
            .field("flipY", &SpriteRenderer::flipY);
    }
};

}  // namespace pw
