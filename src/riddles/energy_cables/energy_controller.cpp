/*
 * Runs the energy transfer in play and describes the same riddle to the solver. Each pole setter
 * ends in TryTransfer, which does nothing until both poles hold an allowed pair, then moves the
 * energy, raises one event at once and another after a delay. The check declared for the component
 * goes the other way: DataErrors vets the scene data, and only when it finds nothing do Rules and
 * State turn the batteries into indices for the solver. Those indices are positions in
 * energyItems, so State, Rules and IndexOf must keep to that order. Comparing the target battery
 * with its wanted value is a separate op that TryTransfer does not call.
 */
#include "riddles/energy_cables/energy_controller.h"

#include <cmath>
#include <set>

#include "platform/tween/tweens.h"
#include "riddles/kit/solver.h"

namespace pw {

void EnergyController::Declare(TypeBuilder<EnergyController>& t) {
    t.field("possibleEnergyItemsConnections", &EnergyController::possibleEnergyItemsConnections)
        .field("energyItemConnectedToPlus", &EnergyController::energyItemConnectedToPlus)
        .field("energyItemConnectedToMinus", &EnergyController::energyItemConnectedToMinus)
        .field("targetEnergyItem", &EnergyController::targetEnergyItem)
        .field("correctTargetEnergyItemValue", &EnergyController::correctTargetEnergyItemValue)
        .field("energyItems", &EnergyController::energyItems)
        .field("successfulTransferDelay", &EnergyController::successfulTransferDelay)
        .field("unsuccessfulTransferDelay", &EnergyController::unsuccessfulTransferDelay)
        .event("OnSuccessfulTransferEvent", &EnergyController::OnSuccessfulTransferEvent)
        .event("OnUnsuccessfulTransferEvent", &EnergyController::OnUnsuccessfulTransferEvent)
        .event("OnLateSuccessfulTransferEvent", &EnergyController::OnLateSuccessfulTransferEvent)
        .event("OnLateUnsuccessfulTransferEvent",
               &EnergyController::OnLateUnsuccessfulTransferEvent)
        .event("OnCorrectTargetEnergyItemEvent", &EnergyController::OnCorrectTargetEnergyItemEvent)
        .op("EnergyItemConnectedToPlus", &EnergyController::SetEnergyItemConnectedToPlus)
        .op("EnergyItemConnectedToMinus", &EnergyController::SetEnergyItemConnectedToMinus)
        .op("TargetEnergyItem", &EnergyController::SetTargetEnergyItem)
        .op("ResetEnergyItemConnectedToPlus", &EnergyController::ResetEnergyItemConnectedToPlus)
        .op("ResetEnergyItemConnectedToMinus", &EnergyController::ResetEnergyItemConnectedToMinus)
        .op("CheckIfCorrectValueForTargetEnergyItem",
            &EnergyController::CheckIfCorrectValueForTargetEnergyItem)
        .check([](const EnergyController& c, CheckReport& r) {
            const std::vector<std::string> errors = c.DataErrors();
            for (const std::string& e : errors) r.Error(e);
            // The solver runs only on data without errors, since Rules quietly drops batteries it
            // cannot find and would then describe a different riddle.
            if (errors.empty()) riddles::ReportSolve(r, riddles::Solve(c.Rules(), c.State()));
        });
}

void EnergyController::SetEnergyItemConnectedToPlus(EnergyItem* item) {
    energyItemConnectedToPlus = item;
    // The attempt is made even when the same battery is set again, so reconnecting a cable can
    // pour again or raise the unsuccessful event.
    TryTransfer();
}

void EnergyController::SetEnergyItemConnectedToMinus(EnergyItem* item) {
    energyItemConnectedToMinus = item;
    TryTransfer();
}

// Returns the first entry for the source, and later entries for the same battery are ignored;
// Rules has to copy this. The source must not be null, because null would match an entry whose
// battery handle is empty. The pointer leads into the vector and holds only while that vector is
// unchanged.
const PossibleEnergyItemsConnections* EnergyController::ConnectionsOf(
    const EnergyItem* source) const {
    for (const PossibleEnergyItemsConnections& c : possibleEnergyItemsConnections)
        if (c.energyItem.get() == source) return &c;
    return nullptr;
}

bool EnergyController::CanTransferEnergy() const {
    const EnergyItem* minus = energyItemConnectedToMinus.get();
    const EnergyItem* plus = energyItemConnectedToPlus.get();
    // A battery on both poles would count its own energy twice.
    if (!minus || !plus || minus == plus) return false;
    const PossibleEnergyItemsConnections* c = ConnectionsOf(minus);
    if (!c) return false;
    for (const Handle<EnergyItem>& h : c->possibleItems)
        if (h.get() == plus) return true;
    return false;
}

void EnergyController::TryTransfer() {
    // A missing pole or a pair that is not allowed ends here without an event. The unsuccessful
    // events are kept for an allowed pair with nothing to move.
    if (!CanTransferEnergy()) return;
    EnergyItem* minus = energyItemConnectedToMinus.get();
    EnergyItem* plus = energyItemConnectedToPlus.get();
    // Fixed before either battery changes, because both updates below need the same number. With 4
    // in the minus battery and 1 of 3 in the plus battery, 2 flow and leave 2 and 3.
    const int amount =
        riddles::EnergyTransferAmount(minus->curValue, plus->curValue, plus->maxValue);
    // Reached when the source is empty or the destination is full.
    if (amount <= 0) {
        OnUnsuccessfulTransferEvent.Invoke();
        // The lambda holds a bare this, so the call is tagged with this as its id for OnDestroy to
        // cancel.
        Tweens::DelayedCall(unsuccessfulTransferDelay, [this] {
            OnLateUnsuccessfulTransferEvent.Invoke();
        }).SetId(this);
        return;
    }
    // Listeners run before the contents change, so they still read the old values; those that need
    // the new ones belong on the late event.
    OnSuccessfulTransferEvent.Invoke();
    minus->SetCurValue(minus->curValue - amount);
    minus->TransferTarget(plus);
    plus->SetCurValue(plus->curValue + amount);
    Tweens::DelayedCall(successfulTransferDelay, [this] {
        OnLateSuccessfulTransferEvent.Invoke();
    }).SetId(this);
}

void EnergyController::CheckIfCorrectValueForTargetEnergyItem() {
    const EnergyItem* target = targetEnergyItem.get();
    // The content is a whole number and the wanted value a float, so the exact comparison succeeds
    // only for a whole wanted value. DataErrors reports fractional ones.
    if (target && static_cast<float>(target->curValue) == correctTargetEnergyItemValue)
        OnCorrectTargetEnergyItemEvent.Invoke();
}

void EnergyController::OnDestroy() {
    // Cancels the delayed late events, which would otherwise run on a destroyed controller.
    Tweens::Kill(this);
}

int EnergyController::IndexOf(const EnergyItem* item) const {
    // Testing item first makes null give -1 instead of matching an empty entry. A battery listed
    // twice gets its first index.
    for (int i = 0; i < static_cast<int>(energyItems.size()); ++i)
        if (item && energyItems[i].get() == item) return i;
    return -1;
}

riddles::EnergyState EnergyController::State() const {
    riddles::EnergyState s;
    // An empty entry still takes a place with 0, so that later batteries keep their indices. Rules
    // gives it a capacity of 0 for the same reason.
    for (const Handle<EnergyItem>& h : energyItems) s.values.push_back(h ? h->curValue : 0);
    return s;
}

riddles::EnergyRules EnergyController::Rules() const {
    riddles::EnergyRules rules;
    for (const Handle<EnergyItem>& h : energyItems) rules.capacities.push_back(h ? h->maxValue : 0);
    rules.allowed.resize(energyItems.size());
    // Only the first entry of a source counts, as in play.
    std::set<int> seen;
    for (const PossibleEnergyItemsConnections& c : possibleEnergyItemsConnections) {
        const int from = IndexOf(c.energyItem.get());
        // The insert fails when the source was seen before, which skips the repeated entry just as
        // ConnectionsOf does.
        if (from < 0 || !seen.insert(from).second) continue;
        for (const Handle<EnergyItem>& h : c.possibleItems)
            if (const int to = IndexOf(h.get()); to >= 0) rules.allowed[from].push_back(to);
    }
    // Becomes -1 when the target is unset or not listed, and IsSolved then answers false for every
    // state.
    rules.target = IndexOf(targetEnergyItem.get());
    // The cast cuts off a fraction, so 7.5 would turn into 7. DataErrors refuses such a value
    // before the solver gets to see it.
    rules.targetValue = static_cast<int>(correctTargetEnergyItemValue);
    return rules;
}

std::vector<std::string> EnergyController::DataErrors() const {
    std::vector<std::string> errors;
    if (energyItems.empty()) errors.push_back("energyItems is empty");
    std::set<const EnergyItem*> listed;
    for (const Handle<EnergyItem>& h : energyItems) {
        if (!h) {
            errors.push_back("an energyItems entry names no battery");
            continue;
        }
        // The insert does two jobs: it spots duplicates and fills the set that the unlisted checks
        // below look batteries up in, so this loop must come first.
        if (!listed.insert(h.get()).second)
            errors.push_back("battery '" + h->gameObject()->name + "' is listed twice");
        // Its own check names the fault; the riddle is not proven on such a battery.
        if (h->maxValue <= 0 || h->curValue < 0 || h->curValue > h->maxValue)
            errors.push_back("battery '" + h->gameObject()->name + "' has bad contents");
    }
    auto unlisted = [&](const Handle<EnergyItem>& h, const std::string& what) {
        if (!h)
            errors.push_back(what + " names no battery");
        else if (!listed.count(h.get()))
            errors.push_back(what + " '" + h->gameObject()->name + "' is not in energyItems");
    };
    for (const PossibleEnergyItemsConnections& c : possibleEnergyItemsConnections) {
        unlisted(c.energyItem, "a connection's source");
        for (const Handle<EnergyItem>& h : c.possibleItems)
            unlisted(h, "a connection's destination");
    }
    if (possibleEnergyItemsConnections.empty())
        errors.push_back("possibleEnergyItemsConnections is empty: no transfer is allowed");
    unlisted(targetEnergyItem, "targetEnergyItem");
    // Contents are whole units: a fractional target can never be reached.
    const float target = correctTargetEnergyItemValue;
    // A NaN is caught here as well, since it differs from itself. The range test is tried only for
    // whole values, and a missing target battery skips it because it has already been reported
    // above.
    if (std::floor(target) != target)
        errors.push_back("correctTargetEnergyItemValue " + std::to_string(target) +
                         " is not a whole number of units");
    else if (const EnergyItem* t = targetEnergyItem.get();
             t && (target < 0 || target > static_cast<float>(t->maxValue)))
        errors.push_back("correctTargetEnergyItemValue lies outside the target battery's 0.." +
                         std::to_string(t->maxValue));
    return errors;
}

PW_REGISTER_COMPONENT(EnergyController)

}  // namespace pw
