#pragma once
// The two poles of the energy riddle: a battery on the minus pole feeds the battery on the
// plus pole as soon as both are set and the pair is allowed.
#include <vector>

#include "platform/scene/registry.h"
#include "riddles/energy_cables/energy_cables_rules.h"
#include "riddles/energy_cables/energy_item.h"

namespace pw {

struct PossibleEnergyItemsConnections {
    Handle<EnergyItem> energyItem;
    std::vector<Handle<EnergyItem>> possibleItems;

    static void Declare(RecordBuilder<PossibleEnergyItemsConnections>& r) {
        r.field("energyItem", &PossibleEnergyItemsConnections::energyItem)
            .field("possibleItems", &PossibleEnergyItemsConnections::possibleItems);
    }
};

class EnergyController : public Component {
public:
    std::vector<PossibleEnergyItemsConnections> possibleEnergyItemsConnections;
    Handle<EnergyItem> energyItemConnectedToPlus;
    Handle<EnergyItem> energyItemConnectedToMinus;
    Handle<EnergyItem> targetEnergyItem;
    float correctTargetEnergyItemValue = 0;
    std::vector<Handle<EnergyItem>> energyItems;
    float successfulTransferDelay = 0;
    float unsuccessfulTransferDelay = 0;
    SceneEvent<> OnSuccessfulTransferEvent, OnUnsuccessfulTransferEvent;
    SceneEvent<> OnLateSuccessfulTransferEvent, OnLateUnsuccessfulTransferEvent;
    SceneEvent<> OnCorrectTargetEnergyItemEvent;

    // Setting a pole starts a transfer attempt.
    void SetEnergyItemConnectedToPlus(EnergyItem* item);
    void SetEnergyItemConnectedToMinus(EnergyItem* item);
    void ResetEnergyItemConnectedToPlus() { energyItemConnectedToPlus.reset(); }
    void ResetEnergyItemConnectedToMinus() { energyItemConnectedToMinus.reset(); }
    void SetTargetEnergyItem(EnergyItem* item) { targetEnergyItem = item; }
    void CheckIfCorrectValueForTargetEnergyItem();
    // Both poles set, to two different batteries, and the pair allowed.
    bool CanTransferEnergy() const;

    // The batteries as the rules see them (in energyItems order), and the rules; errors in
    // the data instead when they cannot be read.
    riddles::EnergyState State() const;
    riddles::EnergyRules Rules() const;
    std::vector<std::string> DataErrors() const;
    int IndexOf(const EnergyItem* item) const;

    void OnDestroy() override;
    static void Declare(TypeBuilder<EnergyController>& t);

private:
    void TryTransfer();
    const PossibleEnergyItemsConnections* ConnectionsOf(const EnergyItem* source) const;
};

}  // namespace pw
