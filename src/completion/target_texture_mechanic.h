/*
 * Declares the pairs of renderer and wanted texture, and the component that compares them on
 * request.
 */
#pragma once
// TargetTextureMechanic: solved once every listed renderer shows its target base texture.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

// A forward declaration is enough for the handle below; code that uses the renderer itself
// includes its full header.
class Renderer;

struct TargetTexturesData {
    Handle<Renderer> objectRenderer;
    // The target is an asset path, so textures are matched by path and not by their pixels.
    AssetPath targetTexture;
    static void Declare(RecordBuilder<TargetTexturesData>& r) {
        r.field("objectRenderer", &TargetTexturesData::objectRenderer)
            .field("targetTexture", &TargetTexturesData::targetTexture);
    }
};

class TargetTextureMechanic : public Component {
public:
    std::vector<TargetTexturesData> targetTexturesData;
    SceneEvent<> OnRiddleSolvedEvent;
    void CheckIfAllTexturesAreTarget();
    static void Declare(TypeBuilder<TargetTextureMechanic>& t);
};

}  // namespace pw
