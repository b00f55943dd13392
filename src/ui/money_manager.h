#pragma once
// The coins: the one money manager (on the persistent coins overlay, beside the counter)
// changes the balance, saves it at once and refreshes the counter.
#include "platform/scene/registry.h"

namespace pw {

class MoneyButtonController;

class MoneyManager : public Component {
public:
    Handle<MoneyButtonController> moneyButtonController;

    // The one manager: the one Globals knows, else the one on the coins overlay (made
    // from its template when needed).
    static MoneyManager* instance();

    int PlayerMoney() const;

    // Puts itself into Globals and finds the counter on its object.
    void Awake() override;
    void AddMoney(int value, bool quiet);
    // False, changing nothing, when the balance does not cover it; never below zero.
    bool SubtractMoney(int value, bool quiet);
    void UpdateEachManager(int oldMoney, bool quiet);

    static void Declare(TypeBuilder<MoneyManager>& t);
};

}  // namespace pw
