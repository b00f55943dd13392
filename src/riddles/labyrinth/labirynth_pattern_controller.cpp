/*
 * Turns finger rays into two growing paths, and describes the same board as plain data for a
 * solver. OnFingerUpdate begins a path, extends it by runs of points or stretches its loose end,
 * while CreatePatternSprite draws each step. While a path is being drawn, each side holds one
 * segment per point taken, and the last segment is the loose one. isEnabled gates the input: a
 * failure turns it off, the blink plays, and OnWrongPatternDelete turns it on again. Rules and
 * DataErrors serve the data check, which works in the board's local x and z plane.
 */
#include "riddles/labyrinth/labirynth_pattern_controller.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/input/finger.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "riddles/kit/solver.h"
#include "riddles/labyrinth/labirynth_barrier.h"
#include "riddles/labyrinth/labirynth_pattern_sprite.h"

namespace pw {

void LabirynthPatternController::Declare(TypeBuilder<LabirynthPatternController>& t) {
    t.field("isEnabled", &LabirynthPatternController::isEnabled)
        .field("currentPattern", &LabirynthPatternController::currentPattern)
        .field("symmetryCurrentPattern", &LabirynthPatternController::symmetryCurrentPattern)
        .field("labirynthStartPoints", &LabirynthPatternController::labirynthStartPoints)
        .field("playerStartedPoint", &LabirynthPatternController::playerStartedPoint)
        .field("symmetryStartedPoint", &LabirynthPatternController::symmetryStartedPoint)
        .field("labirynthPoints", &LabirynthPatternController::labirynthPoints)
        .field("wrongColor", &LabirynthPatternController::wrongColor)
        .field("correctColor", &LabirynthPatternController::correctColor)
        .field("fadedColor", &LabirynthPatternController::fadedColor)
        .field("blinksNumber", &LabirynthPatternController::blinksNumber)
        .field("blinkVisibleDuration", &LabirynthPatternController::blinkVisibleDuration)
        .field("blinkInvisibleDuration", &LabirynthPatternController::blinkInvisibleDuration)
        .event("OnCorrectPatternEvent", &LabirynthPatternController::OnCorrectPatternEvent)
        .event("OnWrongPatternEvent", &LabirynthPatternController::OnWrongPatternEvent)
        .op("SetIsEnabled", &LabirynthPatternController::SetIsEnabled)
        .op("OnBarrierHit", &LabirynthPatternController::OnBarrierHit)
        .op("ResetDots", &LabirynthPatternController::ResetDots)
        .check([](const LabirynthPatternController& c, CheckReport& r) {
            // The solver runs only on data without errors, because Rules takes the points' own row
            // and col on trust.
            const std::vector<std::string> errors = c.DataErrors();
            for (const std::string& e : errors) r.Error(e);
            if (!errors.empty()) return;
            const riddles::LabirynthRules rules = c.Rules();
            riddles::ReportSolve(r, riddles::Solve(rules, riddles::LabirynthRun{}));
        });
}

void LabirynthPatternController::Start() {
    Input& input = Input::Get();
    // The callbacks capture this, so OnDestroy drops both subscriptions with the component.
    update_ = input.fingerUpdate.Subscribe([this](Finger* f) { OnFingerUpdate(f); });
    up_ = input.fingerUp.Subscribe([this](Finger* f) { OnFingerUp(f); });
}

void LabirynthPatternController::OnDestroy() {
    update_ = {};
    up_ = {};
}

LabirynthPoint* LabirynthPatternController::PointAt(LabirynthGridCoordinate c) const {
    // x picks the row and y the column. Rows may differ in length, so y is checked against its own
    // row, after x has been found valid.
    if (c.x < 0 || c.x >= static_cast<int>(labirynthPoints.size())) return nullptr;
    const auto& row = labirynthPoints[static_cast<size_t>(c.x)].screenDotsRow;
    if (c.y < 0 || c.y >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<size_t>(c.y)].get();
}

namespace {

LabirynthGridCoordinate CoordOf(const LabirynthPoint* p) {
    return {p->row, p->col};
}

riddles::LabirynthKind KindOf(LabirynthPointType t) {
    // The cast goes by number, so the two enums must keep matching values; reordering one alone
    // would turn start points into something else.
    return static_cast<riddles::LabirynthKind>(static_cast<int>(t));
}

}  // namespace

void LabirynthPatternController::OnFingerUpdate(Finger* finger) {
    // The frame of the release is left out here, since OnFingerUp deals with it.
    if (!isEnabled || !finger || finger->up) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(finger->screenPosition), &hit)) return;
    GameObject* touched = hit.gameObject();
    auto* q = touched ? touched->GetComponent<LabirynthPoint>() : nullptr;
    // Points of another board, or points nested deeper, fail the parent test and fall through to
    // the board test below.
    if (q && q->transform()->parent() == transform()) {
        // Points of both paths are marked used, so neither path can be entered again; the finger
        // only drags the loose ends across them.
        if (q->Used()) {
            UpdatePointPosition(hit.point);
            return;
        }
        // An empty path can begin only on a start point. Touching anything else leaves the board
        // as it was.
        if (currentPattern.empty()) {
            if (q->pointType == LabirynthPointType::start) BeginPath(q);
            return;
        }
        // Both paired starts are used by now, so this concerns further start points: they cannot
        // become part of a running path.
        if (q->pointType == LabirynthPointType::start) {
            UpdatePointPosition(hit.point);
            return;
        }
        const std::vector<LabirynthPoint*> run =
            GetAllPointsOnTheWay(currentPattern.back(), CoordOf(q));
        // No run leads to the touched point, so the path keeps its points and only the loose ends
        // follow the finger.
        if (run.empty()) {
            UpdatePointPosition(hit.point);
            return;
        }
        // The finger can skip points between two updates, so a run may hold several. Each gets its
        // own segment, used mark and path entry, which keeps the three in step.
        for (LabirynthPoint* r : run) {
            CreatePatternSprite(r, true);
            r->SetUsed(true);
            currentPattern.push_back(CoordOf(r));
            if (r->pointType == LabirynthPointType::end) {
                // Input goes off before the event is raised, so lifting the finger afterwards does
                // not fail the solved path. solved_ makes OnBarrierHit ignore contacts even if a
                // listener turns input on again.
                isEnabled = false;
                solved_ = true;
                StartCoroutine(OnCorrectPatternSequence());
                OnCorrectPatternEvent.Invoke();
                break;
            }
        }
        // The mirror takes its whole run, also after a solve.
        if (!symmetryCurrentPattern.empty())
            for (LabirynthPoint* m : GetAllPointsOnTheWay(symmetryCurrentPattern.back(),
                                                          GetPointForSymmetry(CoordOf(q)))) {
                // No end test here: the mirror reaching an end point does not solve the board.
                CreatePatternSprite(m, false);
                m->SetUsed(true);
                symmetryCurrentPattern.push_back(CoordOf(m));
            }
        return;
    }
    // The bare board between points also drags the loose ends; any other collider under the finger
    // leaves them where they are.
    if (touched != gameObject()) return;
    UpdatePointPosition(hit.point);
}

void LabirynthPatternController::BeginPath(LabirynthPoint* start) {
    // Exactly two listed starts are needed, since each is the other's mirror. With any other
    // count, or an empty second start, no path begins.
    if (labirynthStartPoints.size() != 2) return;
    LabirynthPoint* first = labirynthStartPoints[0].get();
    LabirynthPoint* second = labirynthStartPoints[1].get();
    // A start point the board does not list has no mirror start to pair with.
    if (start != first && start != second) return;
    LabirynthPoint* mirror = start == first ? second : first;
    if (!mirror) return;
    // The pair is stored before anything is drawn, as GetPointForSymmetry and
    // GetMousePointForSymmetry measure from it for the rest of the attempt.
    playerStartedPoint = start;
    symmetryStartedPoint = mirror;
    CreatePatternSprite(start, true);
    start->SetUsed(true);
    currentPattern.push_back(CoordOf(start));
    CreatePatternSprite(mirror, false);
    mirror->SetUsed(true);
    symmetryCurrentPattern.push_back(CoordOf(mirror));
}

void LabirynthPatternController::OnFingerUp(Finger* finger) {
    if (!isEnabled || currentPattern.empty()) return;
    // Stays off through the blink, so a new path cannot start among segments that are about to be
    // destroyed.
    isEnabled = false;
    // Each path drops its own loose segment.
    for (auto* list : {&labirynthPatternSprites, &labirynthSymmetryPatternSprites}) {
        // The last segment only follows the finger and ends at no point. A path of one point has
        // just that segment, so its list is empty after the pop and OnWrongPatternSequence wipes
        // without blinking.
        if (list->empty()) continue;
        if (LabirynthPatternSprite* s = list->back().get()) Object::Destroy(s->gameObject());
        list->pop_back();
    }
    StartCoroutine(OnWrongPatternSequence([this] { ResetDots(); }));
    OnWrongPatternEvent.Invoke();
}

void LabirynthPatternController::OnBarrierHit() {
    if (!isEnabled || currentPattern.empty() || solved_) return;
    Fail();
}

void LabirynthPatternController::Fail() {
    // The loose segments stay, unlike on lifting the finger, so the part that touched blinks too.
    // Turning input off first makes further contacts of the same attempt return early in
    // OnBarrierHit.
    isEnabled = false;
    StartCoroutine(OnWrongPatternSequence([this] { ResetDots(); }));
    OnWrongPatternEvent.Invoke();
}

void LabirynthPatternController::CreatePatternSprite(LabirynthPoint* point, bool player) {
    if (!point) return;
    // A new segment begins and ends at its point, with no length until the finger moves. The one
    // before it is then pinned to the same point: after points A and B, the first segment spans A
    // to B and the second is loose at B.
    const Vector3 at = point->transform()->localPosition();
    LabirynthPatternSprite* made =
        LabirynthPatternSprite::AddLabirynthPatternSprite(transform(), at, at, player, this);
    if (!made) return;
    auto& list = player ? labirynthPatternSprites : labirynthSymmetryPatternSprites;
    list.push_back(made);
    if (list.size() > 1)
        if (LabirynthPatternSprite* before = list[list.size() - 2].get())
            before->UpdateTargetPoint(at);
}

std::vector<LabirynthPoint*> LabirynthPatternController::GetAllPointsOnTheWay(
    LabirynthGridCoordinate current, LabirynthGridCoordinate target) const {
    // Only the kinds matter for finding a run, so positions stay empty. Empty cells are kept as
    // nullopt; leaving them out would shift the columns after them.
    riddles::LabirynthGrid grid;
    grid.rows.resize(labirynthPoints.size());
    for (size_t r = 0; r < labirynthPoints.size(); ++r)
        for (const Handle<LabirynthPoint>& h : labirynthPoints[r].screenDotsRow) {
            if (h)
                grid.rows[r].push_back(riddles::LabirynthCell{KindOf(h->pointType), {}});
            else
                grid.rows[r].push_back(std::nullopt);
        }
    std::vector<LabirynthPoint*> way;
    for (const riddles::LabirynthCoord& c : riddles::PointsOnTheWay(grid, current, target))
        way.push_back(PointAt({c.x, c.y}));
    return way;
}

LabirynthGridCoordinate LabirynthPatternController::GetPointForSymmetry(
    LabirynthGridCoordinate p) const {
    const LabirynthPoint* player = playerStartedPoint.get();
    const LabirynthPoint* mirror = symmetryStartedPoint.get();
    // Before a path has begun there is no pair to mirror by, and the point comes back unchanged.
    if (!player || !mirror) return p;
    const riddles::LabirynthCoord m = riddles::MirrorCoord(p, CoordOf(player), CoordOf(mirror));
    return {m.x, m.y};
}

Vector3 LabirynthPatternController::GetMousePointForSymmetry(Vector3 worldPoint) const {
    const LabirynthPoint* player = playerStartedPoint.get();
    const LabirynthPoint* mirror = symmetryStartedPoint.get();
    if (!player || !mirror) return worldPoint;
    const Transform* board = transform();
    // The starts' local positions are in the board's space only because points are its direct
    // children, which DataErrors checks. The world point has to be brought into that space first.
    const Vector3 local = riddles::MirrorPosition(board->InverseTransformPoint(worldPoint),
                                                  player->transform()->localPosition(),
                                                  mirror->transform()->localPosition());
    return board->TransformPoint(local);
}

void LabirynthPatternController::UpdatePointPosition(Vector3 worldPoint) {
    // Segments keep their origin in the board's local space, so targets are converted to it. Only
    // the last segment of each list moves; earlier ones are already pinned between points.
    const Transform* board = transform();
    if (!labirynthPatternSprites.empty())
        if (LabirynthPatternSprite* s = labirynthPatternSprites.back().get())
            s->UpdateTargetPoint(board->InverseTransformPoint(worldPoint));
    if (!labirynthSymmetryPatternSprites.empty())
        if (LabirynthPatternSprite* s = labirynthSymmetryPatternSprites.back().get())
            s->UpdateTargetPoint(
                board->InverseTransformPoint(GetMousePointForSymmetry(worldPoint)));
}

void LabirynthPatternController::ChangeLinesColor(Color color) {
    for (auto* list : {&labirynthPatternSprites, &labirynthSymmetryPatternSprites})
        for (const Handle<LabirynthPatternSprite>& h : *list)
            if (LabirynthPatternSprite* s = h.get())
                if (SpriteRenderer* r = s->sprite.get()) r->color = color;
}

Routine LabirynthPatternController::OnCorrectPatternSequence() {
    // Even steps show the colour and odd ones fade it, ending on a visible step. With blinksNumber
    // 3, i runs from 0 to 4: three visible and two faded steps, 3 * 0.2 + 2 * 0.15 = 0.9 seconds.
    // With 0 the loop does not run.
    for (int i = 0; i <= 2 * blinksNumber - 2; ++i) {
        const bool on = i % 2 == 0;
        ChangeLinesColor(on ? correctColor : fadedColor);
        co_await Wait::seconds(on ? blinkVisibleDuration : blinkInvisibleDuration);
    }
}

Routine LabirynthPatternController::OnWrongPatternSequence(std::function<void()> onCompleted) {
    if (!labirynthPatternSprites.empty())
        for (int i = 0; i <= 2 * blinksNumber - 2; ++i) {
            const bool on = i % 2 == 0;
            ChangeLinesColor(on ? wrongColor : fadedColor);
            co_await Wait::seconds(on ? blinkVisibleDuration : blinkInvisibleDuration);
        }
    // The wipe and the callback follow each other without a wait, so input does not come back
    // while ResetDots still has points to release.
    OnWrongPatternDelete();
    if (onCompleted) onCompleted();
}

void LabirynthPatternController::OnWrongPatternDelete() {
    for (const Handle<LabirynthPatternSprite>& h : labirynthPatternSprites)
        if (LabirynthPatternSprite* s = h.get()) Object::Destroy(s->gameObject());
    labirynthPatternSprites.clear();
    // An empty path is what lets the next touch of a start point reach BeginPath. The stored pair
    // of starts is left alone, as BeginPath overwrites it.
    currentPattern.clear();
    isEnabled = true;
    for (const Handle<LabirynthPatternSprite>& h : labirynthSymmetryPatternSprites)
        if (LabirynthPatternSprite* s = h.get()) Object::Destroy(s->gameObject());
    labirynthSymmetryPatternSprites.clear();
    symmetryCurrentPattern.clear();
}

void LabirynthPatternController::ResetDots() {
    // Walks the whole grid rather than the paths, which are already cleared when the failure
    // sequence calls this.
    for (const LabirynthPointsRowStruct& row : labirynthPoints)
        for (const Handle<LabirynthPoint>& h : row.screenDotsRow)
            if (LabirynthPoint* p = h.get()) p->SetUsed(false);
}

// --- the data check's view ---

namespace {

Vector2 Flat(Vector3 v) {
    // The board lies in its local x and z plane; y is the height above it and is dropped.
    return {v.x, v.z};
}

constexpr const char* kSegmentTemplate = "templates/LabirynthPatternSprite.json";

// The path's thickness as the template's collider makes it; nullopt when the template or
// its collider is missing, and no path could be drawn.
std::optional<float> SegmentThickness() {
    const std::optional<std::string> text = Resources::LoadText(kSegmentTemplate);
    if (!text) return std::nullopt;
    SceneLoadResult loaded = SceneLoader::FromText(kSegmentTemplate, *text, -1);
    if (!loaded.scene || loaded.scene->roots().empty()) return std::nullopt;
    const GameObject* root = loaded.scene->roots().front().get();
    const auto* box = root->GetComponent<BoxCollider>();
    if (!box || !root->GetComponent<LabirynthPatternSprite>()) return std::nullopt;
    // The collider's size is unscaled, so the root's scale is multiplied in: size 0.5 at scale 0.4
    // gives 0.2. The absolute value covers a mirrored scale.
    return std::fabs(box->size.y * root->transform()->localScale().y);
}

// A barrier's box as it lies in the board's plane: the two of its axes that lie flattest.
std::optional<riddles::BoardRect> BarrierRect(const Transform* board, const BoxCollider& box) {
    // Goes from the box's space through the world into the board's, so rotations and scales of all
    // parents on both sides are included.
    const Matrix4x4 m = board->worldToLocalMatrix() * box.transform()->localToWorldMatrix();
    const Vector3 centre = m.MultiplyPoint3x4(box.center);
    Vector3 axes[3] = {m.MultiplyVector({box.size.x, 0, 0}), m.MultiplyVector({0, box.size.y, 0}),
                       m.MultiplyVector({0, 0, box.size.z})};
    // The axis with the greatest height in board space is dropped, whichever of the three it is.
    // An unrotated box of size (4, 2, 0.5) drops y, leaving lengths 4 and 0.5, the axis (1, 0) and
    // the half extents (2, 0.25).
    int upright = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(axes[i].y) > std::fabs(axes[upright].y)) upright = i;
    std::vector<Vector2> flat;
    for (int i = 0; i < 3; ++i)
        if (i != upright) flat.push_back(Flat(axes[i]));
    riddles::BoardRect r;
    r.centre = Flat(centre);
    const float a = flat[0].magnitude(), b = flat[1].magnitude();
    // Dividing by a zero length has to be avoided. If the first side has none, the direction comes
    // from the second, turned a quarter: (0, 1) gives (1, 0). If both are zero, the axis keeps its
    // default.
    if (a > 0)
        r.axis = flat[0] / a;
    else if (b > 0)
        r.axis = Vector2{flat[1].y, -flat[1].x} / b;
    r.half = {a / 2, b / 2};
    return r;
}

void CollectBarriers(const LabirynthPatternController& board, const GameObject* o,
                     std::vector<const LabirynthBarrier*>& out) {
    // Looks at children only, at any depth. Skipping a nested board leaves out its whole subtree,
    // so its walls do not count for this one.
    for (const auto& child : o->children()) {
        // A barrier belongs to the nearest board above it.
        if (child->GetComponent<LabirynthPatternController>()) continue;
        if (const auto* b = child->GetComponent<LabirynthBarrier>()) out.push_back(b);
        CollectBarriers(board, child.get(), out);
    }
}

}  // namespace

riddles::LabirynthRules LabirynthPatternController::Rules() const {
    riddles::LabirynthRules rules;
    // Cells keep their row and column, with nullopt for empty ones, so the coordinates in the
    // rules are those used in play.
    rules.grid.rows.resize(labirynthPoints.size());
    for (size_t r = 0; r < labirynthPoints.size(); ++r)
        for (const Handle<LabirynthPoint>& h : labirynthPoints[r].screenDotsRow) {
            if (h)
                rules.grid.rows[r].push_back(riddles::LabirynthCell{
                    KindOf(h->pointType), Flat(h->transform()->localPosition())});
            else
                rules.grid.rows[r].push_back(std::nullopt);
        }
    // At most two starts are taken, and an empty handle leaves its entry unset.
    for (size_t i = 0; i < 2 && i < labirynthStartPoints.size(); ++i)
        if (const LabirynthPoint* p = labirynthStartPoints[i].get()) rules.starts[i] = CoordOf(p);
    std::vector<const LabirynthBarrier*> barriers;
    CollectBarriers(*this, gameObject(), barriers);
    // Each BoxCollider on a barrier's object adds its own rectangle; other collider shapes add
    // none.
    for (const LabirynthBarrier* b : barriers)
        for (const auto& c : b->gameObject()->components())
            if (const auto* box = dynamic_cast<const BoxCollider*>(c.get()))
                if (auto rect = BarrierRect(transform(), *box)) rules.barriers.push_back(*rect);
    // Without a usable template the default thickness of the rules stays in place.
    rules.thickness = SegmentThickness().value_or(rules.thickness);
    return rules;
}

std::vector<std::string> LabirynthPatternController::DataErrors() const {
    // Checks in stages and returns between them, because each stage relies on the one before:
    // first the grid, then starts, template and barriers, and last the layout built by Rules.
    std::vector<std::string> errors;
    auto cell = [](int r, int c) {
        return "(" + std::to_string(r) + ", " + std::to_string(c) + ")";
    };
    std::set<const LabirynthPoint*> seen;
    for (int r = 0; r < static_cast<int>(labirynthPoints.size()); ++r) {
        const auto& row = labirynthPoints[r].screenDotsRow;
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const LabirynthPoint* p = row[c].get();
            if (!p) continue;
            const std::string name = "point '" + p->gameObject()->name + "'";
            // A point listed twice is usually reported for its position as well, since its row and
            // col can match one cell only.
            if (!seen.insert(p).second) errors.push_back(name + " is in the grid twice");
            if (p->row != r || p->col != c)
                errors.push_back(name + " says it is at " + cell(p->row, p->col) + " but sits at " +
                                 cell(r, c) + " of the grid");
            // Only a direct child of the board is taken as touched.
            if (p->transform()->parent() != transform())
                errors.push_back(name + " is not a direct child of the board");
        }
    }
    // From here on CoordOf is used, which is right only if every point's row and col match its
    // cell.
    if (!errors.empty()) return errors;
    std::vector<riddles::LabirynthCoord> starts;
    for (const Handle<LabirynthPoint>& h : labirynthStartPoints) {
        if (!h) {
            errors.push_back("a labirynthStartPoints entry names no point");
            continue;
        }
        // seen now holds every point of the grid, so it also answers whether a start belongs to
        // it.
        if (!seen.count(h.get())) {
            errors.push_back("start point '" + h->gameObject()->name + "' is not in the grid");
            continue;
        }
        starts.push_back(CoordOf(h.get()));
    }
    if (!SegmentThickness())
        errors.push_back(std::string(kSegmentTemplate) +
                         " makes no path segment with a BoxCollider and a LabirynthPatternSprite");
    // The search sees barriers by their boxes only.
    std::vector<const LabirynthBarrier*> barriers;
    CollectBarriers(*this, gameObject(), barriers);
    for (const LabirynthBarrier* b : barriers)
        if (!b->GetComponent<BoxCollider>())
            errors.push_back("barrier '" + b->gameObject()->name + "' has no BoxCollider");
    if (!errors.empty()) return errors;
    const riddles::LabirynthRules rules = Rules();
    for (const std::string& e : riddles::LayoutErrors(rules.grid, starts)) errors.push_back(e);
    bool hasEnd = false;
    for (const auto& row : rules.grid.rows)
        for (const auto& c : row) hasEnd = hasEnd || (c && c->kind == riddles::LabirynthKind::end);
    if (!hasEnd) errors.push_back("the grid has no end point");
    return errors;
}

PW_REGISTER_COMPONENT(LabirynthPatternController)

}  // namespace pw
