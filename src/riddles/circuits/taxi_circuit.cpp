/*
 * Runs a grid of rotating tiles that carry power from sources to the tiles required for the
 * solution. A turned tile shifts its openings and asks the circuit for a new evaluation. The
 * circuit clears the marks of the last one and lets the sources raise an event; tiles next to them
 * recalculate, and a tile that is newly reached raises its own event, so power travels from
 * neighbour to neighbour. The isEnabledDirty mark means reached in this evaluation, while
 * isEnabled is the lasting state. Awake must wire positions and subscriptions before Start raises
 * the first events.
 */
#include "riddles/circuits/taxi_circuit.h"

#include <algorithm>
#include <set>

#include "input/drag_rotate_360_base.h"
#include "input/drag_rotate_base.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/kit/solver.h"

namespace pw {

// The first kind of driver found decides: with a DragRotateBase present, its flag is the answer
// even if a DragRotate360Base is there too. A tile with neither cannot be turned, which also holds
// for the chain circuit's tiles.
bool HasRotateDriver(const Component& tile) {
    if (auto* d = tile.GetComponent<DragRotateBase>()) return d->rotationEnabled;
    if (auto* d = tile.GetComponent<DragRotate360Base>()) return d->rotationEnabled;
    return false;
}

// --- tile ---

void TaxiCircuitElement::Declare(TypeBuilder<TaxiCircuitElement>& t) {
    using C = TaxiCircuitElement;
    t.field("rotationAxis", &C::rotationAxis)
        .field("facingDirections", &C::facingDirections)
        .field("isEnabled", &C::isEnabled)
        .field("isSource", &C::isSource)
        .event("OnEnabled", &C::OnEnabled)
        .event("OnDisabled", &C::OnDisabled)
        .op("UpdateFacingDirectionsOnRotation", &C::UpdateFacingDirectionsOnRotation)
        .op("CalculateNewState", &C::CalculateNewState)
        .op("CallElementDirty", &C::CallElementDirty);
}

// The cast relies on FacingDirection using the rules' side numbers, 0 to 3 clockwise from the top.
std::vector<int> TaxiCircuitElement::Openings() const {
    std::vector<int> out;
    for (FacingDirection d : facingDirections) out.push_back(static_cast<int>(d));
    return out;
}

float TaxiCircuitElement::TurnAngle() const {
    return riddles::TurnAngleAbout(transform()->localRotation(), static_cast<int>(rotationAxis));
}

// Takes the start state once; later calls return at once. Passing a preset isEnabled through
// SetIsEnabled also announces a tile that begins powered, so its neighbours can react.
void TaxiCircuitElement::StartOnce() {
    if (started_) return;
    started_ = true;
    SetIsEnabled(isSource || isEnabled);
    currentRotationAngle = TurnAngle();
}

// A source cannot be switched off, as isSource overrides the value. A change of state is stored
// and marked first and announced afterwards, because neighbours that react read these fields and
// may call back into this tile.
void TaxiCircuitElement::SetIsEnabled(bool value) {
    const bool a = value || isSource;
    if (a != isEnabled) {
        isEnabled = a;
        isEnabledDirty = a;
        OnEnabledStateChanged.Raise(this);
        if (a)
            OnEnabled.Invoke();
        else
            OnDisabled.Invoke();
    } else if (!isSource && value && !isEnabledDirty) {
        // Already powered, but newly reached in this evaluation: the state events stay silent, yet
        // the spread must go on to the tiles behind it. Once marked, a further visit does nothing,
        // which ends the recursion in a loop of tiles.
        isEnabledDirty = true;
        CallElementDirty();
    }
}

void TaxiCircuitElement::CallElementDirty() {
    if (TaxiCircuit* c = taxiCircuit.get()) c->OnElementDirty.Raise(this);
}

// Turns the openings by the quarters since the last call, then records the angle, so a second call
// without a turn adds nothing. Going from 270 to 0 degrees counts as one quarter: openings {0, 1}
// become {1, 2}. The circuit is evaluated last, when the openings are up to date.
void TaxiCircuitElement::UpdateFacingDirectionsOnRotation() {
    const float now = TurnAngle();
    const int k = riddles::QuarterTurnsBetween(currentRotationAngle, now);
    const std::vector<int> turned = riddles::TurnOpenings(Openings(), k);
    facingDirections.clear();
    for (int d : turned) facingDirections.push_back(static_cast<FacingDirection>(d));
    currentRotationAngle = now;
    if (TaxiCircuit* c = taxiCircuit.get()) c->RecalculateElementsState();
}

// The direction is the one in which the asking tile looks at this one, so the opposite side has to
// be open here: asked with RIGHT, 1, this tile needs LEFT, 3.
bool TaxiCircuitElement::IsFacingNeighbour(FacingDirection d) const {
    return riddles::HasOpening(Openings(), riddles::OppositeSide(static_cast<int>(d)));
}

// Powered when a neighbour on an open side has been reached in this evaluation and opens back.
// Going by the mark rather than by isEnabled keeps two tiles cut off from the source from holding
// each other powered.
void TaxiCircuitElement::CalculateNewState() {
    if (isSource) return;
    TaxiCircuit* c = taxiCircuit.get();
    if (!c) return;
    bool powered = false;
    for (FacingDirection d : facingDirections) {
        const TaxiCircuitElement* n = c->GetNeighbourIfPossible(gridPosition, d);
        if (n && n->IsEnabledDirty() && n->IsFacingNeighbour(d)) {
            powered = true;
            break;
        }
    }
    SetIsEnabled(powered);
}

// --- circuit ---

void TaxiCircuit::Declare(TypeBuilder<TaxiCircuit>& t) {
    t.field("elementsRows", &TaxiCircuit::elementsRows)
        .field("enabledElementsRequiredToSolve", &TaxiCircuit::enabledElementsRequiredToSolve)
        .event("OnCircuitSolved", &TaxiCircuit::OnCircuitSolved)
        .op("RecalculateElementsState", &TaxiCircuit::RecalculateElementsState)
        .op("CheckIfCircuitSolved", &TaxiCircuit::CheckIfCircuitSolved)
        .check([](const TaxiCircuit& c, CheckReport& r) {
            const std::vector<std::string> errors = c.DataErrors();
            for (const std::string& e : errors) r.Error(e);
            // With faulty data the search is skipped, as its result would describe a different
            // grid from the intended one.
            if (!errors.empty()) return;
            const riddles::CircuitGridRules rules{c.RequiredIndices()};
            const riddles::CircuitGrid start = c.Grid();
            if (rules.IsSolved(start)) {
                r.Error("the required tiles are powered before any turn");
                return;
            }
            auto result = riddles::Solve(rules, start);
            if (!result.solved())
                r.Error("the circuit cannot be closed: " + result.message);
            else
                r.Proven("powered in " + std::to_string(result.moves.size()) + " quarter turns");
        });
}

// The widest row sets the width, so Grid can pad shorter rows with empty cells; no rows give 0.
size_t TaxiCircuit::Columns() const {
    size_t cols = 0;
    for (const auto& row : elementsRows) cols = std::max(cols, row.rowElements.size());
    return cols;
}

// Data errors are logged but do not stop the setup. Position and circuit are set on each tile
// before Start, since spreading power looks neighbours up by gridPosition and reports through
// taxiCircuit.
void TaxiCircuit::Awake() {
    for (const std::string& e : DataErrors())
        Log::Error("Circuit '" + gameObject()->name + "': " + e);
    sourceElements.clear();
    subscriptions_.clear();
    subscriptions_.push_back(
        OnElementDirty.Subscribe([this](TaxiCircuitElement* e) { CallUpdateOnNeighbours(e); }));
    for (int i = 0; i < static_cast<int>(elementsRows.size()); ++i) {
        const auto& row = elementsRows[i].rowElements;
        for (int j = 0; j < static_cast<int>(row.size()); ++j) {
            TaxiCircuitElement* e = row[j].get();
            if (!e) continue;
            // Sources are collected here because each evaluation starts from this list; a tile
            // whose isSource is set later would not be in it.
            if (e->isSource) sourceElements.push_back(e);
            e->gridPosition = {i, j};
            e->taxiCircuit = this;
            subscriptions_.push_back(e->OnEnabledStateChanged.Subscribe(
                [this](TaxiCircuitElement* t) { CallUpdateOnNeighbours(t); }));
        }
    }
}

void TaxiCircuit::Start() {
    // Every tile takes its start state first; then one full evaluation, so that a tile
    // preset as powered without a way to a source goes dark.
    for (auto& row : elementsRows)
        for (auto& h : row.rowElements)
            if (TaxiCircuitElement* e = h.get()) e->StartOnce();
    RecalculateElementsState();
}

// Returns null outside the grid and for an empty cell alike, so callers need a single test.
TaxiCircuitElement* TaxiCircuit::GetNeighbourIfPossible(TaxiGridPosition p,
                                                        FacingDirection d) const {
    int r = p.row, c = p.col;
    switch (d) {
        case FacingDirection::TOP:
            --r;
            break;
        case FacingDirection::RIGHT:
            ++c;
            break;
        case FacingDirection::DOWN:
            ++r;
            break;
        case FacingDirection::LEFT:
            --c;
            break;
    }
    // The column is checked against the row it lands in, above and below too.
    if (r < 0 || r >= static_cast<int>(elementsRows.size()) || c < 0) return nullptr;
    const auto& row = elementsRows[r].rowElements;
    if (c >= static_cast<int>(row.size())) return nullptr;
    return row[c].get();
}

// The spread goes depth first: a neighbour that changes or is newly marked raises its own event,
// and its neighbours are handled before the next direction here.
void TaxiCircuit::CallUpdateOnNeighbours(TaxiCircuitElement* tile) {
    static constexpr FacingDirection kOrder[] = {FacingDirection::DOWN, FacingDirection::TOP,
                                                 FacingDirection::RIGHT, FacingDirection::LEFT};
    for (FacingDirection d : kOrder)
        if (TaxiCircuitElement* n = GetNeighbourIfPossible(tile->gridPosition, d))
            n->CalculateNewState();
}

// For a row of source, A and B, all joined, the marks of A and B are cleared, the source raises
// its event, A sees the source and is marked, and B then sees A. B's event brings A up again, but
// A is already marked, so the spread stops there.
void TaxiCircuit::RecalculateElementsState() {
    std::vector<TaxiCircuitElement*> tiles;
    for (auto& row : elementsRows)
        for (auto& h : row.rowElements)
            if (TaxiCircuitElement* e = h.get()) tiles.push_back(e);
    // Must come before any source raises its event, or marks from the last evaluation would pass
    // for power in this one. Sources are left out, since nothing would mark them again.
    for (TaxiCircuitElement* e : tiles)
        if (!e->isSource) e->isEnabledDirty = false;
    for (auto& h : sourceElements)
        if (TaxiCircuitElement* s = h.get()) OnElementDirty.Raise(s);
    // A powered tile that no spread reached this time has no way to a source, even when
    // no neighbour of it changed.
    for (TaxiCircuitElement* e : tiles)
        if (!e->isSource && e->isEnabled && !e->isEnabledDirty) e->SetIsEnabled(false);
    // Judged last, after stale tiles have gone dark, so a required tile that has lost its source
    // does not count.
    CheckIfCircuitSolved();
}

void TaxiCircuit::CheckIfCircuitSolved() {
    // Nothing required is broken data, not a solved riddle.
    if (enabledElementsRequiredToSolve.empty()) return;
    // A dead handle means not solved. The event is raised again on every evaluation that finds the
    // required tiles powered.
    for (auto& h : enabledElementsRequiredToSolve) {
        const TaxiCircuitElement* e = h.get();
        if (!e || !e->IsEnabled()) return;
    }
    OnCircuitSolved.Invoke();
}

riddles::CircuitGrid TaxiCircuit::Grid() const {
    riddles::CircuitGrid g;
    g.rows = static_cast<int>(elementsRows.size());
    g.cols = static_cast<int>(Columns());
    // Cells start as not present, so gaps and the missing ends of short rows stay empty without
    // further work.
    g.tiles.resize(static_cast<size_t>(g.rows * g.cols));
    for (int i = 0; i < g.rows; ++i) {
        const auto& row = elementsRows[i].rowElements;
        for (int j = 0; j < static_cast<int>(row.size()); ++j) {
            const TaxiCircuitElement* e = row[j].get();
            if (!e) continue;
            riddles::CircuitTile& t = g.tiles[static_cast<size_t>(i * g.cols + j)];
            t.present = true;
            t.source = e->isSource;
            t.turnable = HasRotateDriver(*e);
            t.openings = e->Openings();
        }
    }
    return g;
}

// Indices are row-major with the same width as Grid, so they fit its tiles: with 3 columns, row 1
// and column 2 give 5. The empty test keeps an unset entry from matching empty cells. A required
// tile outside the grid adds no index; DataErrors reports it.
std::vector<int> TaxiCircuit::RequiredIndices() const {
    const int cols = static_cast<int>(Columns());
    std::vector<int> out;
    for (auto& h : enabledElementsRequiredToSolve)
        for (int i = 0; i < static_cast<int>(elementsRows.size()); ++i) {
            const auto& row = elementsRows[i].rowElements;
            for (int j = 0; j < static_cast<int>(row.size()); ++j)
                if (!h.empty() && row[j].get() == h.get()) out.push_back(i * cols + j);
        }
    return out;
}

// Empty cells are allowed, but every row must be as long as row 0.
std::vector<std::string> TaxiCircuit::DataErrors() const {
    std::vector<std::string> errors;
    if (elementsRows.empty()) errors.push_back("the grid has no rows");
    std::set<const TaxiCircuitElement*> tiles;
    int sources = 0;
    for (size_t i = 0; i < elementsRows.size(); ++i) {
        const auto& row = elementsRows[i].rowElements;
        if (row.size() != elementsRows[0].rowElements.size())
            errors.push_back("row " + std::to_string(i) + " has " + std::to_string(row.size()) +
                             " cells, row 0 has " +
                             std::to_string(elementsRows[0].rowElements.size()));
        for (auto& h : row) {
            const TaxiCircuitElement* e = h.get();
            if (!e) continue;
            if (!tiles.insert(e).second)
                errors.push_back("tile '" + e->gameObject()->name + "' fills two cells");
            if (e->isSource) ++sources;
        }
    }
    if (!elementsRows.empty() && tiles.empty()) errors.push_back("the grid holds no tiles");
    // Asked only when there are tiles, so an empty grid gives one message about its tiles and not
    // a second about sources.
    if (!tiles.empty() && sources == 0) errors.push_back("no tile is a source");
    if (enabledElementsRequiredToSolve.empty())
        errors.push_back("no tile is required to be powered");
    // Null is not put in the set, so an unset or dead entry is reported here as well.
    for (auto& h : enabledElementsRequiredToSolve)
        if (!tiles.count(h.get())) errors.push_back("a required tile is not in the grid");
    return errors;
}

PW_REGISTER_COMPONENT(TaxiCircuitElement)
PW_REGISTER_COMPONENT(TaxiCircuit)

}  // namespace pw
