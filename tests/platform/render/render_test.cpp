/*
 * Loads materials and sprites from a throwaway resource folder and checks how renderers, trails
 * and particle systems use and change their data. The fixture writes a few small files and points
 * the global resource root at them before a test runs, then puts the old root back and deletes the
 * folder. Tests on objects create them in the fixture's engine and step it by hand where time
 * matters, while loading errors are read from captured log lines or from the scene loader's
 * result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log/log.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

class RenderTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side apart. The old
    // root is saved before it is replaced, because the destructor needs it.
    RenderTest() {
        root = fs::temp_directory_path() / ("pw_render_" + std::to_string(::getpid()));
        fs::create_directories(root / "materials");
        fs::create_directories(root / "Sprites");
        Write(
            "materials/Red.json",
            R"({"shader": "Lit", "colors": {"_BaseColor": [1, 0, 0]}, "floats": {"_Smoothness": 0.5},
                  "vectors": {"_Tiling": [2, 2]}, "textures": {"_BaseMap": "Textures/Wood"}})");
        // A colour given as text instead of a list of numbers, which makes the whole material fail
        // to load.
        Write("materials/Broken.json", R"({"colors": {"_BaseColor": "red"}})");
        // A PNG signature and header chunk for a 64 x 32 image.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20\x08\x06\0\0\0", 29);
        // The length 29 is given because the data contains zero bytes, at which a plain literal
        // would be cut off. The file ends with the header's fields and has no pixels; reading the
        // size needs no more.
        Write("Sprites/Coin.png", png);
        oldRoot = Resources::root();
        Resources::SetRoot(root.string());
        engine.CreateScene("Test");
    }
    ~RenderTest() override {
        Resources::SetRoot(oldRoot);
        fs::remove_all(root);
    }
    void Write(const std::string& rel, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    fs::path root;
    std::string oldRoot;
    Engine engine;
};

TEST_F(RenderTest, MaterialFilesLoadAsSharedPropertyBags) {
    MaterialPtr red = Material::Load("materials/Red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->name, "Red");
    EXPECT_EQ(red->color(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(red->GetFloat("_Smoothness"), 0.5f);
    // Missing components are filled in: zeros for a vector, and alpha 1 for the colour above.
    EXPECT_EQ(red->GetVector("_Tiling"), (MaterialVector{2, 2, 0, 0}));
    // The fixture writes no such texture file; the material loads all the same and keeps the path.
    EXPECT_EQ(red->mainTexture().path, "Textures/Wood");
    EXPECT_EQ(Material::Load("materials/Red"), red);  // one material per path

    LogCapture log;
    EXPECT_EQ(Material::Load("materials/Broken"), nullptr);
    EXPECT_EQ(Material::Load("materials/Missing"), nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(
        log.texts()[0].find("materials/Broken is broken: colors/_BaseColor: bad colour 'red'"),
        std::string::npos)
        << log.texts()[0];
}

TEST_F(RenderTest, OwnMaterialIsACopyMadeOnFirstAccess) {
    MaterialPtr red = Material::Load("materials/Red");
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(red);
    b->SetSharedMaterial(red);

    // The first access copies the shared material and puts the copy into the renderer's slot,
    // which is why sharedMaterial() returns the copy too from then on.
    MaterialPtr own = a->material();
    EXPECT_NE(own, red);
    EXPECT_EQ(own->name, "Red (Instance)");
    EXPECT_EQ(a->material(), own);  // the same copy from now on
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetColor(Color::blue());
    EXPECT_EQ(red->color(), (Color{1, 0, 0, 1}));  // the shared one and b are untouched
    EXPECT_EQ(b->sharedMaterial(), red);

    red->SetColor(Color::green());  // changing the shared one reaches every user
    EXPECT_EQ(b->sharedMaterial()->color(), Color::green());
    EXPECT_EQ(a->material()->color(), Color::blue());

    a->SetSharedMaterial(red);  // a new shared material: the next access copies again
    EXPECT_NE(a->material(), own);
    EXPECT_TRUE(a->IsOwnMaterial(0));
}

TEST_F(RenderTest, SceneDataSetsRenderersAndRejectsMissingAssets) {
    auto ok = SceneLoader::FromText("scenes/T.json", R"({"name": "T", "objects": [
        {"name": "Box", "components": [
            {"type": "MeshFilter", "mesh": "Sphere"},
            {"type": "MeshRenderer", "materials": [{"asset": "materials/Red"}, null]},
            {"type": "SpriteRenderer", "sprite": {"asset": "Sprites/Coin"}, "color": [1, 1, 1, 0.5]},
            {"type": "Light", "intensity": 2.5, "type": "Point"}]}]})",
                                    -1);
    // "type" given twice: the JSON reader keeps one; the Light fields still apply.
    EXPECT_TRUE(ok.errors.empty()) << (ok.errors.empty() ? "" : ok.errors[0].text());
    auto bad = SceneLoader::FromText("scenes/B.json", R"({"name": "B", "objects": [
        {"name": "Box", "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/Nope"}]}]}]})",
                                     -1);
    // The null material in the scene above is accepted as an empty slot, while a named asset that
    // cannot be found is an error that gives its place in the JSON.
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_EQ(
        bad.errors[0].text(),
        "scenes/B.json: /objects/0/components/0/materials/0: material 'materials/Nope' not found");
}

TEST_F(RenderTest, SpritesKnowTheirSize) {
    SpritePtr coin = Sprite::Load("Sprites/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->size(), (Vector2{64, 32}));
    EXPECT_EQ(coin->name, "Coin");
    int w = 0, h = 0;
    EXPECT_FALSE(ReadPngSize("not a png at all, not at all", w, h));
}

TEST_F(RenderTest, BlendShapeWeightsByIndex) {
    auto* r = GameObject::Create("Face")->AddComponent<SkinnedMeshRenderer>();
    r->blendShapeNames = {"Smile", "Blink"};
    r->SetBlendShapeWeight(1, 80);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(1), 80);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 0);
    EXPECT_EQ(r->GetBlendShapeIndex("Blink"), 1);
    LogCapture log;
    r->SetBlendShapeWeight(5, 10);
    // Counted before the read below, so this one line comes from the write to index 5, which is
    // out of range and stores nothing.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(5), 0);
}

// The result holds indices of kept points, and both ends stay. Point 2 lies about 0.89 from the
// line between the ends, so only tolerance 10 drops it. Point 1 is 0.05 off the line from 0 to 2:
// dropped at 0.1, kept at 0.01. Point 3 lies exactly on the line from 2 to 4.
TEST(SimplifyPolylineTest, DropsPointsWithinTolerance) {
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0.05f, 0}, {2, 0, 0}, {3, 1, 0}, {4, 2, 0}};
    EXPECT_EQ(SimplifyPolyline(line, 0.1f), (std::vector<size_t>{0, 2, 4}));
    EXPECT_EQ(SimplifyPolyline(line, 0.01f), (std::vector<size_t>{0, 1, 2, 4}));
    EXPECT_EQ(SimplifyPolyline(line, 10), (std::vector<size_t>{0, 4}));
    EXPECT_EQ(SimplifyPolyline({{1, 1, 1}}, 1), (std::vector<size_t>{0}));
}

TEST_F(RenderTest, TrailKeepsRecentPositionsAndParticlesLiveAndDie) {
    GameObject* go = GameObject::Create("Pen");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    for (int i = 0; i < 10; ++i) {
        go->transform()->SetPosition({static_cast<float>(i), 0, 0});
        engine.Step(0.1f);
    }
    // With a point every 0.1 s, these are x = 4 to 9, oldest first, so index 5 is the newest.
    EXPECT_EQ(trail->positionCount(), 6);  // the last 0.5 s, both ends included
    EXPECT_EQ(trail->GetPosition(5), (Vector3{9, 0, 0}));

    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->emissionRate = 10;
    ps->startLifetime = 1;
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    // Half a second at 10 per second gives 5 particles, none of them near the lifetime of 1 s yet.
    engine.Run(5, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    // Stop ends the emission but lets living particles finish, and the system counts as playing
    // until the last is gone. The 1.1 s below outlast the lifetime of 1 s.
    ps->Stop();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    engine.Run(11, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    // With true, the living particles are removed at once.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
}  // namespace pw
