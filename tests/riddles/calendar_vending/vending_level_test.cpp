// The shipped vending machine: a buy drops the front can through its moves and moves the
// rest up; two quick buys drop two cans in order and the shelf stays full; broken tapes are
// named by the check.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/calendar_vending/product_tape.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class VendingLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl64", 10);
        tape = ObjectAt("Machine/TapeGreen")->GetComponent<ProductTape>();
        ASSERT_NE(tape, nullptr);
        subs.push_back(tape->OnProductBought.Listen([this] { ++bought; }));
        subs.push_back(tape->OnProductBoughtAnimationCompleted.Listen([this] { ++dropped; }));
    }
    int Cans() { return ObjectAt("Machine/TapeGreen")->transform()->childCount() - 1; }

    ProductTape* tape = nullptr;
    int bought = 0, dropped = 0;
    std::vector<Subscription> subs;
};

TEST_F(VendingLevel, TwoQuickBuysDropTwoCansInOrderAndTheShelfStaysFull) {
    ASSERT_EQ(tape->productsOnTape.size(), 3u);
    Handle<ProductOnTape> first = tape->productsOnTape[0];
    Handle<ProductOnTape> second = tape->productsOnTape[1];
    tape->BuyProduct();
    Frames(6);  // the second can is on its way to the front
    ASSERT_TRUE(second.get());
    const Vector3 halfway = second->transform()->localPosition();
    EXPECT_GT(halfway.x, tape->targetProductsData[1].localPosition.x);
    EXPECT_LT(halfway.x, tape->targetProductsData[0].localPosition.x);
    tape->BuyProduct();
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(tape->productsOnTape.size(), 3u);
    // Its move up stops: it starts its drop from where it was, not from the front place.
    Frames(1);
    EXPECT_LT(second->transform()->localPosition().x, tape->targetProductsData[0].localPosition.x);
    Frames(40);
    EXPECT_FALSE(first.get());
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(second.get());
    Frames(30);
    EXPECT_FALSE(second.get());
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(Cans(), 3);
    for (size_t k = 0; k < 3; ++k) {
        const Vector3 at = tape->productsOnTape[k]->transform()->localPosition();
        EXPECT_NEAR(at.x, tape->targetProductsData[k].localPosition.x, 1e-4f) << k;
    }
}

TEST_F(VendingLevel, TheMachineBuysByIdAfterItsDelayAndIgnoresUnknownIds) {
    auto* machine = ObjectAt("Machine")->GetComponent<VendingMachineTapesHander>();
    machine->BuyProductOnTapeWithId("purple");
    machine->BuyProductOnTapeWithId("green");
    EXPECT_EQ(bought, 0);
    Frames(static_cast<int>(machine->buyDelay * 60) + 2);
    EXPECT_EQ(bought, 1);
}

TEST_F(VendingLevel, ATapeWithoutPlacesOrStepsIsACheckError) {
    const auto errors = ComponentCheckErrors(
        "Lvl64",
        EditedShippedScene("Lvl64", {{"Machine/TapeRed", "ProductTape", "targetProductsData", "[]"},
                                     {"Machine/TapeBlue", "ProductTape",
                                      "productTapeBuyAnimationMovesData", "[]"}}));
    const std::string all = ::testing::PrintToString(errors);
    EXPECT_NE(all.find("TapeRed: ProductTape: targetProductsData has no places"), std::string::npos)
        << all;
    EXPECT_NE(all.find("TapeBlue: ProductTape: productTapeBuyAnimationMovesData has no move"),
              std::string::npos)
        << all;
}

}  // namespace
}  // namespace pw
