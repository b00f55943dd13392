/*
 * Runs the components that switch materials, textures and colours on real renderers: the highlight
 * groups, the indexed changer, the colour setter and the timed sequences. The tests compare
 * material pointers where a shared material is assigned, and look at the renderer's own copy where
 * a texture or colour is written, since the shared material must stay as it was. Refused calls are
 * checked by their log message, by the state they leave alone, or by both.
 */
#include <gtest/gtest.h>

#include "completion/group_highlights.h"
#include "completion/material_changer.h"
#include "completion/material_changer_index_texture.h"
#include "completion/material_operators.h"
#include "completion/material_sequences.h"
#include "completion/materials_change_on_runtime.h"
#include "completion/target_texture_mechanic.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class MaterialStates : public EngineTest {
protected:
    MaterialPtr plain = std::make_shared<Material>("Plain");
    MaterialPtr lit = std::make_shared<Material>("Lit");

    // Every slot of every lamp points at the same plain material, so a write to it instead of to a
    // renderer's own copy would show up on all of them.
    MeshRenderer* Lamp(const std::string& name, size_t slots = 1) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        r->materials.assign(slots, plain);
        return r;
    }
};

TEST_F(MaterialStates, AGroupHighlightsAtMostOneObjectAndATapOnNothingDrawnIsOnlyLogged) {
    MeshRenderer* a = Lamp("A");
    MeshRenderer* b = Lamp("B");
    auto* group = GameObject::Create("Group")->AddComponent<MaterialChangingGroupMechanic>();
    group->standardMaterial = plain;
    group->activeMaterial = lit;
    group->renderersToChange = {a, b};
    int changes = 0;
    group->OnChangeTextureEvent.AddListener([&] { ++changes; });

    group->ChangeObjectTexture(a->gameObject());
    EXPECT_EQ(a->sharedMaterial(), lit);
    group->ChangeObjectTexture(b->gameObject());  // the highlight moves
    EXPECT_EQ(a->sharedMaterial(), plain);
    EXPECT_EQ(b->sharedMaterial(), lit);
    // Tapping the object that is already lit turns it off instead of lighting it again, and still
    // counts as a change: three taps, three events.
    group->ChangeObjectTexture(b->gameObject());  // and switches off, the rest unchanged
    EXPECT_EQ(b->sharedMaterial(), plain);
    EXPECT_EQ(a->sharedMaterial(), plain);
    EXPECT_EQ(changes, 3);

    GameObject* bare = GameObject::Create("Bare");
    group->ChangeObjectTexture(bare);
    // Neither a null object nor one without a renderer raises the change event, so the count stays
    // at 3.
    group->ChangeObjectTexture(nullptr);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "MaterialChangingGroupMechanic on 'Group': the tapped object 'Bare' "
                             "has no renderer"));
}

TEST_F(MaterialStates, ATextureGroupChangesOnlyTheRenderersOwnCopiesAndTheTextureCheckReadsThem) {
    MeshRenderer* a = Lamp("A");
    MeshRenderer* b = Lamp("B");
    auto* group = GameObject::Create("Group")->AddComponent<TextureChangingGroupMechanic>();
    group->standardTexture = {"Textures/Off"};
    group->activeObjectTexture = {"Textures/On"};
    group->renderersToChange = {a, b};
    auto* check = GameObject::Create("Check")->AddComponent<TargetTextureMechanic>();
    check->targetTexturesData.resize(2);
    check->targetTexturesData[0] = {a, {"Textures/On"}};
    // B has to show the off texture, so the riddle needs A lit and B unlit at the same time.
    check->targetTexturesData[1] = {b, {"Textures/Off"}};
    int solved = 0;
    check->OnRiddleSolvedEvent.AddListener([&] { ++solved; });

    check->CheckIfAllTexturesAreTarget();
    EXPECT_EQ(solved, 0);
    // Only A is tapped, but the group also gives B the standard texture. Without that B would have
    // no texture and the check below could not pass.
    group->ChangeObjectTexture(a->gameObject());
    EXPECT_EQ(a->sharedMaterial()->mainTexture().path, "Textures/On");
    EXPECT_EQ(b->sharedMaterial()->mainTexture().path, "Textures/Off");
    EXPECT_TRUE(plain->mainTexture().empty()) << "the shared material stays as loaded";
    check->CheckIfAllTexturesAreTarget();
    EXPECT_EQ(solved, 1);
    // The second tap puts A back to the off texture, so the next check finds a mismatch and the
    // count stays at 1.
    group->ChangeObjectTexture(a->gameObject());
    check->CheckIfAllTexturesAreTarget();
    EXPECT_EQ(solved, 1);

    auto* shader = GameObject::Create("Op")->AddComponent<ShaderOperator>();
    shader->m_Renderer = a;
    // Writes A's texture directly, without the group. B still shows the off texture, so the check
    // passes a second time.
    shader->ChangeTexture({"Textures/On"});
    check->CheckIfAllTexturesAreTarget();
    EXPECT_EQ(solved, 2);
    auto* op = GameObject::Create("Op2")->AddComponent<MaterialOperator>();
    op->ChangeMaterial({"materials/Red"});  // no renderer: logged
    EXPECT_TRUE(log.contains(LogLevel::Warning, "MaterialOperator on 'Op2' has no m_Renderer"));
}

TEST_F(MaterialStates, IndexMaterialGoesIntoOneSlotAndEveryIndexOutOfRangeIsIgnored) {
    MeshRenderer* r = Lamp("Lamp", 3);
    auto* c = r->gameObject()->AddComponent<MaterialChangerIndexTexture>();
    MaterialPtr third = std::make_shared<Material>("Third");
    c->materials = {plain, lit, third};
    c->indexMaterialTexture = lit;
    c->Awake();

    // The argument here is a slot of the renderer, not an index into materials:
    // indexMaterialTexture goes into slot 1 and the other two keep theirs.
    c->ChangeIndexMaterial(1);
    EXPECT_EQ(r->materials, (std::vector<MaterialPtr>{plain, lit, plain}));
    // With three slots and three materials, -1 and 3 are the first values outside either range, so
    // one loop covers all three calls.
    for (int bad : {-1, 3}) {
        c->ChangeIndexMaterial(bad);
        c->ChangeMaterial(bad);
        c->ChangeMaterials(bad);
    }
    EXPECT_EQ(r->materials, (std::vector<MaterialPtr>{plain, lit, plain}));
    // Only ChangeIndexMaterial speaks of slots, so its message for 3 appears once although three
    // calls were given that value.
    EXPECT_EQ(log.count("MaterialChangerIndexTexture on 'Lamp': no slot 3 among 3"), 1);
    c->ChangeMaterials(2);
    EXPECT_EQ(r->materials, (std::vector<MaterialPtr>{third, third, third}));
    c->ChangeMaterial(0);
    EXPECT_EQ(r->materials, (std::vector<MaterialPtr>{plain, third, third}));
}

TEST_F(MaterialStates, HtmlColourTextSetsTheOwnCopyAndABadOneIsLoggedAndKept) {
    MeshRenderer* r = Lamp("Lamp");
    auto* c = r->gameObject()->AddComponent<MaterialsChangeOnRuntime>();
    struct Case {
        const char* text;
        Color expected;
        bool wrong;
    };
    // The order of the rows matters: both bad texts expect the blue left by the row before them.
    // In the last row each digit is doubled, so 8 becomes 88 hex, an alpha of 136 out of 255.
    const Case cases[] = {{"#ff0000", Color::red(), false},
                          {"#00F", Color::blue(), false},
                          {"#GG0000", Color::blue(), true},
                          {"ff0000", Color::blue(), true},
                          {"#0f08", Color{0, 1, 0, 136 / 255.0f}, false}};
    for (const Case& k : cases) {
        log.clear();
        c->ChangeBaseColorHex(k.text);
        EXPECT_EQ(r->material()->color(), k.expected) << k.text;
        EXPECT_EQ(log.contains(LogLevel::Error, "Wrong hex color"), k.wrong) << k.text;
    }
    // Every colour went to the renderer's own copy, so the material shared by the lamps is still
    // white.
    EXPECT_EQ(plain->color(), Color::white());
}

TEST_F(MaterialStates, SequenceStepsFollowTheirDurationsAndARestartEndsThePlaybackAtOnce) {
    MeshRenderer* r = Lamp("Lamp");
    auto* changer = r->gameObject()->AddComponent<MaterialChanger>();
    MaterialPtr third = std::make_shared<Material>("Third");
    changer->materials = {plain, lit, third};
    changer->Awake();
    auto* controller =
        GameObject::Create("Sequences")->AddComponent<MaterialChangingSequencesController>();
    MaterialChangingSequence& s = controller->materialChangingSequences.Add();
    std::vector<std::pair<std::string, int>> events;  // name, frame
    auto note = [&](std::string name) {
        events.emplace_back(std::move(name), static_cast<int>(Time::frameCount()));
    };
    s.OnSequenceStartEvent.AddListener([&] { note("start"); });
    s.OnSequenceEndEvent.AddListener([&] { note("end"); });
    for (int i = 0; i < 3; ++i) {
        MaterialChangingSingleEvent& step = s.singleMaterialChangeEvent.Add();
        // i is captured by value because the listener runs long after the loop variable is gone.
        step.OnSingleEventStart.AddListener([&, i] { note("step" + std::to_string(i)); });
    }
    auto* joiner = changer->gameObject()->AddComponent<MaterialChangingSequenceAddOnRuntime>();
    joiner->materialChangingSequencesController = controller;
    joiner->materialChanger = changer;
    joiner->materialsId = {1, 2};
    // Two ids for three steps: the call is refused as a whole, so not even step 0 gets an entry.
    joiner->AddToEveryElementOfSequence(0);  // too few ids: refused
    EXPECT_EQ(s.singleMaterialChangeEvent[0].materialChangingSingles.size(), 0u);
    // One id per step, each an index into the changer's materials: the lamp goes lit, third, then
    // plain.
    joiner->materialsId = {1, 2, 0};
    joiner->AddToEveryElementOfSequence(0);

    Frames(1);
    const int f0 = static_cast<int>(Time::frameCount());
    controller->StartSequenceWithId(0);
    // The first step is applied inside the start call itself, before another frame runs.
    EXPECT_EQ(r->sharedMaterial(), lit);
    Frames(60);
    ASSERT_EQ(events.size(), 5u);
    const std::vector<std::string> names{"start", "step0", "step1", "step2", "end"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(events[i].first, names[i]);
    // 0.25 s is 15 frames of 1/60 s; a wait resumes in the first frame at least that late.
    EXPECT_NEAR(events[2].second - events[1].second, 15, 1);
    // Each wait may end a frame late, so the whole run of three steps is allowed 45 frames give or
    // take 3.
    EXPECT_NEAR(events[3].second - events[2].second, 15, 1);
    EXPECT_NEAR(events[4].second - f0, 45, 3);
    EXPECT_EQ(r->sharedMaterial(), plain);
    // After sequence 0 has played, curSequence reads 1, which is past the end of this one-sequence
    // list.
    EXPECT_EQ(controller->curSequence, 1);

    events.clear();
    controller->StartSequenceWithId(0);
    // Step 1 begins at about 0.25 s and step 2 would begin at about 0.5 s, so the restart falls
    // inside step 1.
    Frames(18);  // 0.3 s: step 1 has begun
    controller->StartSequenceWithId(0);
    Frames(60);
    std::vector<std::string> seen;
    for (auto& e : events) seen.push_back(e.first);
    // The interrupted run adds no step2 and no end of its own. A playback left running would put
    // extra entries among those of the second run.
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "step0", "step1", "start", "step0", "step1",
                                              "step2", "end"}));
    controller->StartSequenceWithId(4);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "MaterialChangingSequencesController on 'Sequences': no sequence 4 "
                             "among 1"));
    // Empties what each step changes but keeps the three steps themselves.
    joiner->ClearEverySingleOfSequence(0);
    for (auto& step : s.singleMaterialChangeEvent)
        EXPECT_TRUE(step.materialChangingSingles.empty());
    EXPECT_EQ(s.singleMaterialChangeEvent.size(), 3u);
}

}  // namespace
}  // namespace pw
