/*
 * Moves gears between the fields of a grid and keeps both sides of the link, field to gear and
 * gear to field, in step. A push enters at the gear's OnTryToMove, goes to the controller's
 * MoveGridIfAvailable, and comes back out as notifications once the links are changed. The
 * controller's Awake must run before the first push, since it points the gears at their fields and
 * at the grid. The controller does not judge the solution itself: OnGridSolved is called from
 * outside and its event disables the gears. State gives the rules a plain copy of the grid.
 */
#include "riddles/hanoi_gears/gear_grid.h"

#include <map>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace pw {

namespace {
std::string Cell(GridCoordinate p) {
    return "(" + std::to_string(p.row) + ", " + std::to_string(p.col) + ")";
}
}  // namespace

// --- field ---

void GearGridField::Declare(TypeBuilder<GearGridField>& t) {
    t.field("currentGear", &GearGridField::currentGear)
        .field("fieldPosition", &GearGridField::fieldPosition);
}

GearGridGear* GearGridField::CurrentGear() const {
    return currentGear.get();
}

void GearGridField::SetCurrentGear(GearGridGear* gear) {
    // Leaves before the notification, so listeners hear only of a gear that was not there before.
    if (currentGear.get() == gear) return;
    currentGear = gear;
    if (gear) OnNewGridOnField.Raise(gear);
}

// --- gear ---

void GearGridGear::Declare(TypeBuilder<GearGridGear>& t) {
    t.field("gearType", &GearGridGear::gearType)
        .field("currentField", &GearGridGear::currentField)
        .field("gridController", &GearGridGear::gridController)
        .field("isDisabled", &GearGridGear::isDisabled)
        .op("OnTryToMove", &GearGridGear::OnTryToMove);
}

void GearGridGear::Start() {
    // Done in Start because gridController is filled in by the controller's Awake. Nothing here
    // sets isDisabled back to false, so a solved grid stays locked.
    if (GearGridController* c = gridController.get())
        solved_ = c->OnSolved.Listen([this] { isDisabled = true; });
}

void GearGridGear::OnTryToMove(MoveDirections direction) {
    if (isDisabled) return;
    GearGridController* c = gridController.get();
    if (!c) {
        Log::Error("Gear '" + gameObject()->name + "' belongs to no gear grid");
        return;
    }
    c->MoveGridIfAvailable(this, direction);
}

void GearGridGear::ReplaceMoveTween(Tween tween) {
    // The old tween has to be killed before the handle is overwritten, as afterwards nothing here
    // could reach it.
    move_.Kill();
    move_ = tween;
}

void GearGridGear::ReplaceRotateTween(Tween tween) {
    rotate_.Kill();
    rotate_ = tween;
}

// --- controller ---

void GearGridController::Declare(TypeBuilder<GearGridController>& t) {
    t.field("gearFields", &GearGridController::gearFields)
        .event("OnGearMoved", &GearGridController::OnGearMoved)
        .event("OnSolved", &GearGridController::OnSolved)
        .op("OnGridSolved", &GearGridController::OnGridSolved)
        .check([](const GearGridController& c, CheckReport& r) {
            for (const std::string& e : c.DataErrors()) r.Error(e);
        });
}

void GearGridController::Awake() {
    // Must come before the loop below, which overwrites currentField and would hide a gear that
    // names another field. Errors are only logged, and the grid is set up all the same.
    for (const std::string& e : DataErrors())
        Log::Error("Gear grid '" + gameObject()->name + "': " + e);
    // The fields say where the gears start; every gear learns its field and its grid.
    for (auto& row : gearFields)
        for (auto& h : row.gearRow)
            if (GearGridField* f = h.get())
                if (GearGridGear* g = f->CurrentGear()) {
                    // Replaces whatever field the gear's own data named. A gear held by two fields
                    // ends up pointing at the later one in row order.
                    g->currentField = f;
                    g->gridController = this;
                }
}

GearGridField* GearGridController::FieldAt(GridCoordinate p) const {
    // Rows may differ in length, so the column is tested against its own row, and only after the
    // row index is known to be valid. The default position (-1, -1) gives nullptr.
    if (p.row < 0 || p.row >= static_cast<int>(gearFields.size())) return nullptr;
    const auto& row = gearFields[p.row].gearRow;
    if (p.col < 0 || p.col >= static_cast<int>(row.size())) return nullptr;
    return row[p.col].get();
}

GridCoordinate GearGridController::ReturnTargetPosition(GridCoordinate p,
                                                        MoveDirections direction) {
    // The direction crosses over as its bare number, so the values of MoveDirections must keep the
    // meaning GearTarget gives them.
    return GridCoordinate::From(riddles::GearTarget(p, static_cast<int>(direction)));
}

bool GearGridController::CheckIfTargetPositionInRange(GridCoordinate p) const {
    return FieldAt(p) != nullptr;
}

bool GearGridController::MoveGridIfAvailable(GearGridGear* gear, MoveDirections direction) {
    // A null gear leads to a null field, which the guard below turns into a logged refusal.
    GearGridField* from = gear ? gear->CurrentField() : nullptr;
    // Guard against fields out of step with the grid: the gear must stand where its field
    // says, and that field must hold it.
    if (!from || FieldAt(from->fieldPosition) != from || from->CurrentGear() != gear) {
        Log::Error("Gear grid '" + gameObject()->name + "': gear '" +
                   (gear ? gear->gameObject()->name : std::string("?")) +
                   "' does not stand on a field of the grid; push ignored");
        return false;
    }
    const GridCoordinate t = ReturnTargetPosition(from->fieldPosition, direction);
    // A gap and a cell outside the grid both fail here, so the field fetched next is never null.
    if (!CheckIfTargetPositionInRange(t)) return false;
    GearGridField* to = FieldAt(t);
    // An occupied target is an ordinary refusal, so it returns false without logging.
    if (to->CurrentGear()) return false;
    // The old field is emptied and the gear repointed before the new field takes it, because that
    // last call notifies listeners. They then find the gear on one field only, with both sides of
    // the link agreeing.
    from->SetCurrentGear(nullptr);
    gear->SetCurrentField(to);
    to->SetCurrentGear(gear);
    OnGearMove.Raise();
    OnGearMoved.Invoke();
    return true;
}

void GearGridController::OnGridSolved() {
    // There is no guard against repeats, so each call invokes the event again.
    OnSolved.Invoke();
}

riddles::GearGridState GearGridController::State() const {
    riddles::GearGridState s;
    for (const auto& row : gearFields) {
        std::vector<riddles::GearCell> cells;
        for (const auto& h : row.gearRow) {
            const GearGridField* f = h.get();
            const GearGridGear* g = f ? f->CurrentGear() : nullptr;
            // Gaps are kept as cells so that columns stay aligned with gearFields. A row of no
            // field, a free field and a gold gear becomes Gap, Empty, Gold.
            cells.push_back(!f                              ? riddles::GearCell::Gap
                            : !g                            ? riddles::GearCell::Empty
                            : g->gearType == GearType::gold ? riddles::GearCell::Gold
                                                            : riddles::GearCell::Normal);
        }
        s.cells.push_back(std::move(cells));
    }
    return s;
}

std::vector<std::string> GearGridController::DataErrors() const {
    std::vector<std::string> errors;
    int fields = 0, gears = 0;
    // Each map remembers the first cell where a field or gear was met. A failed emplace leaves
    // that entry alone, so a gear found at (0, 1), (0, 2) and (1, 0) gives two messages, both
    // naming (0, 1) first.
    std::map<const Object*, GridCoordinate> seenFields, seenGears;
    for (int r = 0; r < static_cast<int>(gearFields.size()); ++r)
        for (int c = 0; c < static_cast<int>(gearFields[r].gearRow.size()); ++c) {
            const GearGridField* f = gearFields[r].gearRow[c].get();
            if (!f) continue;
            ++fields;
            const GridCoordinate here{r, c};
            // MoveGridIfAvailable looks the field up again by this position and refuses every push
            // from a field whose position is wrong.
            if (!(f->fieldPosition == here))
                errors.push_back("field '" + f->gameObject()->name + "' at " + Cell(here) +
                                 " says it is at " + Cell(f->fieldPosition));
            if (!seenFields.emplace(f, here).second)
                errors.push_back("field '" + f->gameObject()->name + "' stands at " +
                                 Cell(seenFields[f]) + " and " + Cell(here));
            const GearGridGear* g = f->CurrentGear();
            if (!g) continue;
            ++gears;
            if (!seenGears.emplace(g, here).second)
                errors.push_back("gear '" + g->gameObject()->name + "' stands on " +
                                 Cell(seenGears[g]) + " and " + Cell(here));
            // An unset currentField is fine, because Awake fills it in; only one that names a
            // different field is a contradiction.
            if (!g->currentField.empty() && g->currentField.get() != f)
                errors.push_back("gear '" + g->gameObject()->name + "' names another field than " +
                                 Cell(here) + ", where it stands");
        }
    // A grid without fields cannot hold gears either, so only the first of the two messages is
    // given.
    if (fields == 0)
        errors.push_back("the grid has no fields");
    else if (gears == 0)
        errors.push_back("no field holds a gear");
    return errors;
}

PW_REGISTER_COMPONENT(GearGridField)
PW_REGISTER_COMPONENT(GearGridGear)
PW_REGISTER_COMPONENT(GearGridController)

}  // namespace pw
