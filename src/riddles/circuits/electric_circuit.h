#pragma once
// The chain circuit: a fixed sequence of tiles, each connected when it opens towards the
// tile before it, that tile opens back and is connected itself. Solved when every tile of
// the chain is connected.
//
// A tile's openings follow its turn angle: CalculateNewCircuitLocations (bound to the end
// of a turn) moves the starting openings by the quarter turns between the starting angle
// and the current one, rounded to the nearest quarter, so a missed or repeated snap event
// cannot put the openings out of step with what the player sees. With decrease set the
// openings run against the angle (for a tile whose axis points away from the viewer).
#include <vector>

#include "platform/scene/registry.h"
#include "riddles/circuits/circuits_rules.h"
#include "riddles/circuits/taxi_circuit.h"

namespace pw {

enum class ElectricCircuitLocations { Left = 0, Up = 1, Right = 2, Down = 3 };
template <>
struct EnumNames<ElectricCircuitLocations> {
    static constexpr std::pair<std::string_view, ElectricCircuitLocations> values[] = {
        {"Left", ElectricCircuitLocations::Left},
        {"Up", ElectricCircuitLocations::Up},
        {"Right", ElectricCircuitLocations::Right},
        {"Down", ElectricCircuitLocations::Down}};
};

class ElectricCircuitElement : public Component {
public:
    Handle<ElectricCircuitElement> previousElectricElement;
    std::vector<ElectricCircuitLocations> IOLocations;
    ElectricCircuitLocations previousRelativeLocation = ElectricCircuitLocations::Left;
    bool connected = false;
    bool checkStateOnStart = true;
    // The axis the tile turns about.
    RotationAxis rotationAxis = RotationAxis::Z;
    SceneEvent<> OnConnectedEvent, OnDisconnectedEvent;

    void CalculateNewCircuitLocations(bool decrease);
    // Stores the connection, raising the connected or disconnected event when it changed.
    void CheckIfConnectedToCircuit();
    bool HasIOOnLocation(ElectricCircuitLocations location) const;
    std::vector<int> Openings() const;
    float TurnAngle() const;

    void Awake() override;
    void Start() override;
    static void Declare(TypeBuilder<ElectricCircuitElement>& t);

private:
    std::vector<int> startOpenings_;
    float startAngle_ = 0;
};

class ElectricCircuit : public Component {
public:
    // In chain order from the start.
    std::vector<Handle<ElectricCircuitElement>> electricCircuitElements;
    SceneEvent<> OnAllConnectedEvent;

    // Evaluates every tile in list order, then whether all are connected.
    void UpdateStates();
    void CheckIfAllConnected();

    // The chain as the rules see it, and its data problems.
    std::vector<riddles::ChainTile> Chain() const;
    std::vector<std::string> DataErrors() const;

    static void Declare(TypeBuilder<ElectricCircuit>& t);
};

}  // namespace pw
