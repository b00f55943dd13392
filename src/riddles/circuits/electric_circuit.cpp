/*
 * Keeps the chain circuit's live tiles in step with their rotation and reports when the whole
 * chain is connected. A tile derives its openings from its angle, then judges its own connection
 * with the shared chain rule and the stored result of its previous tile. The chain runs that
 * judgement over its tiles in list order, which is why a tile has to come after its previous one.
 * For the data check, the same tiles are turned into plain values and handed to the solver.
 */
#include "riddles/circuits/electric_circuit.h"

#include <set>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/kit/solver.h"

namespace pw {

// --- tile ---

void ElectricCircuitElement::Declare(TypeBuilder<ElectricCircuitElement>& t) {
    using C = ElectricCircuitElement;
    t.field("previousElectricElement", &C::previousElectricElement)
        .field("IOLocations", &C::IOLocations)
        .field("previousRelativeLocation", &C::previousRelativeLocation)
        .field("connected", &C::connected)
        .field("checkStateOnStart", &C::checkStateOnStart)
        .field("rotationAxis", &C::rotationAxis)
        .event("OnConnectedEvent", &C::OnConnectedEvent)
        .event("OnDisconnectedEvent", &C::OnDisconnectedEvent)
        .op("CalculateNewCircuitLocations", &C::CalculateNewCircuitLocations)
        .op("CheckIfConnectedToCircuit", &C::CheckIfConnectedToCircuit);
}

std::vector<int> ElectricCircuitElement::Openings() const {
    std::vector<int> out;
    for (auto l : IOLocations) out.push_back(static_cast<int>(l));
    return out;
}

float ElectricCircuitElement::TurnAngle() const {
    return riddles::TurnAngleAbout(transform()->localRotation(), static_cast<int>(rotationAxis));
}

// The fixed reference for later turns, so it must be taken before the tile is first rotated or its
// openings recalculated.
void ElectricCircuitElement::Awake() {
    startOpenings_ = Openings();
    startAngle_ = TurnAngle();
}

void ElectricCircuitElement::Start() {
    if (checkStateOnStart) CheckIfConnectedToCircuit();
}

// Counts from the start state rather than the last call, so repeating it changes nothing. Openings
// {0, 1} after a turn from 0 to 90 degrees become {1, 2}, or {3, 0} with decrease.
void ElectricCircuitElement::CalculateNewCircuitLocations(bool decrease) {
    const int k = riddles::QuarterTurnsBetween(startAngle_, TurnAngle());
    IOLocations.clear();
    for (int l : riddles::TurnOpenings(startOpenings_, decrease ? -k : k))
        IOLocations.push_back(static_cast<ElectricCircuitLocations>(l));
}

bool ElectricCircuitElement::HasIOOnLocation(ElectricCircuitLocations location) const {
    return riddles::HasOpening(Openings(), static_cast<int>(location));
}

void ElectricCircuitElement::CheckIfConnectedToCircuit() {
    const ElectricCircuitElement* prev = previousElectricElement.get();
    // The 0 says only that a previous tile exists; it is not a place in the chain. The previous
    // tile's stored connected flag is used as it stands, so that tile must be brought up to date
    // first.
    riddles::ChainTile tile{prev ? 0 : -1, static_cast<int>(previousRelativeLocation), false,
                            Openings()};
    const bool now = riddles::ChainTileConnected(tile, prev && prev->connected,
                                                 prev ? prev->Openings() : std::vector<int>{});
    if (now == connected) return;
    // Stored before the events, so that their listeners read the new value.
    connected = now;
    if (now)
        OnConnectedEvent.Invoke();
    else
        OnDisconnectedEvent.Invoke();
}

// --- chain ---

void ElectricCircuit::Declare(TypeBuilder<ElectricCircuit>& t) {
    t.field("electricCircuitElements", &ElectricCircuit::electricCircuitElements)
        .event("OnAllConnectedEvent", &ElectricCircuit::OnAllConnectedEvent)
        .op("UpdateStates", &ElectricCircuit::UpdateStates)
        .op("CheckIfAllConnected", &ElectricCircuit::CheckIfAllConnected)
        .check([](const ElectricCircuit& c, CheckReport& r) {
            const std::vector<std::string> errors = c.DataErrors();
            for (const std::string& e : errors) r.Error(e);
            // The solver runs only on sound data, since a broken list would give it wrong links.
            if (!errors.empty()) return;
            const riddles::ChainRules rules;
            const std::vector<riddles::ChainTile> start = c.Chain();
            if (rules.IsSolved(start)) {
                r.Error("every tile is connected before any turn");
                return;
            }
            auto result = riddles::Solve(rules, start);
            if (!result.solved())
                r.Error("the chain cannot be connected: " + result.message);
            else
                r.Proven("connected in " + std::to_string(result.moves.size()) + " quarter turns");
        });
}

void ElectricCircuit::UpdateStates() {
    for (auto& h : electricCircuitElements)
        if (ElectricCircuitElement* e = h.get()) e->CheckIfConnectedToCircuit();
    CheckIfAllConnected();
}

void ElectricCircuit::CheckIfAllConnected() {
    // An empty chain is broken data, not a connected one.
    if (electricCircuitElements.empty()) return;
    // A dead handle counts as not connected. The event is raised on every call that finds the
    // chain complete, not just the first.
    for (auto& h : electricCircuitElements) {
        const ElectricCircuitElement* e = h.get();
        if (!e || !e->connected) return;
    }
    OnAllConnectedEvent.Invoke();
}

// A missing tile still adds a default entry, so that indices in the result match places in the
// list, and previous can refer to them.
std::vector<riddles::ChainTile> ElectricCircuit::Chain() const {
    std::vector<riddles::ChainTile> chain;
    for (auto& h : electricCircuitElements) {
        const ElectricCircuitElement* e = h.get();
        riddles::ChainTile t;
        if (!e) {
            chain.push_back(t);
            continue;
        }
        // The empty test matters: without it, a tile with no previous one would compare null with
        // null and link to a missing entry. A previous tile outside the list leaves previous at
        // -1, which DataErrors reports.
        for (size_t i = 0; i < electricCircuitElements.size(); ++i)
            if (!e->previousElectricElement.empty() &&
                electricCircuitElements[i].get() == e->previousElectricElement.get())
                t.previous = static_cast<int>(i);
        t.previousSide = static_cast<int>(e->previousRelativeLocation);
        // A tile without an enabled rotation driver stays fixed in the search, as it does for the
        // player.
        t.turnable = HasRotateDriver(*e);
        t.openings = e->Openings();
        chain.push_back(t);
    }
    return chain;
}

std::vector<std::string> ElectricCircuit::DataErrors() const {
    std::vector<std::string> errors;
    if (electricCircuitElements.empty()) errors.push_back("the chain has no tiles");
    std::set<const ElectricCircuitElement*> seen;
    for (auto& h : electricCircuitElements) {
        const ElectricCircuitElement* e = h.get();
        if (!e) {
            errors.push_back("a chain entry names no tile");
            continue;
        }
        // Looked up before the tile itself is inserted, so a tile naming itself as its previous
        // one is reported as well.
        const ElectricCircuitElement* prev = e->previousElectricElement.get();
        // Evaluated in list order, a tile listed before its previous one would lag a turn.
        if (prev && !seen.count(prev))
            errors.push_back("tile '" + e->gameObject()->name +
                             "' comes before its previous tile '" + prev->gameObject()->name +
                             "' in the list");
        if (!seen.insert(e).second)
            errors.push_back("tile '" + e->gameObject()->name + "' is listed twice");
    }
    return errors;
}

PW_REGISTER_COMPONENT(ElectricCircuitElement)
PW_REGISTER_COMPONENT(ElectricCircuit)

}  // namespace pw
