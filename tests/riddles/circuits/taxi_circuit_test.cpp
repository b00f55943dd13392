// The grid circuit's components: the incremental power spread against a plain breadth-first
// one, the mended start and turn rules, and the data checks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "riddles/circuits/taxi_circuit.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Builds small boards in code, so a test can choose its openings, sources and preset power, and
// counts solved events in `solved`. Tests call Make first, then turn tiles through their
// transforms and compare openings and power with the plain functions in riddles.
class TaxiCircuitTest : public ShippedGameTest {
protected:
    // A hand-made grid: cells[r][c] is "" for an empty cell, else openings as letters
    // (t r d l), upper case for a source, '+' for a tile preset as powered.
    TaxiCircuit* Make(const std::vector<std::vector<std::string>>& cells,
                      std::vector<std::pair<int, int>> required = {}) {
        GameObject* board = GameObject::Create("Board");
        // The board stays inactive while it is filled, so its components do not start on a
        // half-built grid. It is activated only after the rows, the required list and the listener
        // are in place.
        board->SetActive(false);
        auto* circuit = board->AddComponent<TaxiCircuit>();
        for (size_t r = 0; r < cells.size(); ++r) {
            TaxiElementsRow row;
            for (size_t c = 0; c < cells[r].size(); ++c) {
                const std::string& cell = cells[r][c];
                if (cell.empty()) {
                    // An empty handle keeps the place of the missing tile, so the index in
                    // rowElements is still the column.
                    row.rowElements.emplace_back();
                    continue;
                }
                GameObject* o = GameObject::Create("T" + std::to_string(r) + std::to_string(c));
                o->transform()->SetParent(board->transform(), false);
                auto* t = o->AddComponent<TaxiCircuitElement>();
                for (char ch : cell) {
                    if (ch == '+') t->isEnabled = true;
                    if (std::isupper(static_cast<unsigned char>(ch))) t->isSource = true;
                    // The position in this string is the FacingDirection value: t is 0, r is 1, d
                    // is 2 and l is 3. "rd" therefore gives {1, 2}, in the order the letters are
                    // written. Changing the order of the letters or of the enum breaks every grid
                    // here.
                    const char* sides = "trdl";
                    if (const char* p = std::strchr(sides, std::tolower(ch)); p && ch != '+')
                        t->facingDirections.push_back(static_cast<FacingDirection>(p - sides));
                }
                row.rowElements.emplace_back(t);
            }
            circuit->elementsRows.push_back(std::move(row));
        }
        // Pairs are (row, column). They are resolved after the rows are complete because the
        // handles are copied from them.
        for (auto [r, c] : required)
            circuit->enabledElementsRequiredToSolve.push_back(
                circuit->elementsRows[r].rowElements[c]);
        // A second Make in the same test replaces this subscription, but `solved` is not reset and
        // keeps its count.
        solved_ = circuit->OnCircuitSolved.Listen([this] { ++solved; });
        board->SetActive(true);
        Frames(1);
        return circuit;
    }
    // Null for an empty cell. The indices are not checked, so the cell must exist in its row.
    static TaxiCircuitElement* Tile(TaxiCircuit* c, int r, int col) {
        return c->elementsRows[r].rowElements[col].get();
    }
    // Every tile's power against the breadth-first spread over the same openings.
    static void ExpectPowerAsSpread(TaxiCircuit* c, const std::string& when) {
        // The grid is read from the live tiles, so both sides start from the same openings and
        // only the way power spreads differs. The result is row by row: with 5 columns, tile (1,
        // 2) is entry 7. The loop needs rows of equal length, as Tile does not check the column.
        const riddles::CircuitGrid g = c->Grid();
        const std::vector<bool> spread = riddles::SpreadPower(g);
        for (int r = 0; r < g.rows; ++r)
            for (int col = 0; col < g.cols; ++col)
                if (TaxiCircuitElement* t = Tile(c, r, col)) {
                    ASSERT_EQ(t->IsEnabled(), spread[r * g.cols + col])
                        << "tile (" << r << ", " << col << ") " << when;
                }
    }
    // Turns a tile by k quarters with the angle read back slightly off, then tells it.
    static void Turn(TaxiCircuitElement* t, int k, float noise) {
        Transform* tr = t->transform();
        // The turn is added to the present rotation, so noise adds up over repeated turns of one
        // tile. Forty turns at 0.01 degrees drift by 0.4 at most, far below the 45 at which
        // rounding would pick another quarter.
        tr->SetLocalRotation(Quaternion::AngleAxis(90.0f * k + noise, Vector3::forward()) *
                             tr->localRotation());
        t->UpdateFacingDirectionsOnRotation();
    }
    int solved = 0;
    Subscription solved_;
};

TEST_F(TaxiCircuitTest, TheSpreadEqualsABreadthFirstSpreadOverRandomTurns) {
    // The fixed seed repeats the same boards and turns on each run, so the round and step in a
    // failure message can be reproduced.
    std::mt19937 random(7);
    const char* kinds[] = {"rl", "td", "tr", "rd", "dl", "lt", "trd", "rdl", "t", "trdl"};
    for (int round = 0; round < 20; ++round) {
        std::vector<std::vector<std::string>> cells(5, std::vector<std::string>(5));
        for (auto& row : cells)
            for (auto& cell : row) {
                // Picks 0 to 9 choose a kind and 10 to 13 leave the cell empty, about two cells in
                // seven.
                const int pick = static_cast<int>(random() % 14);
                if (pick >= 10) continue;  // some empty cells
                cell = kinds[pick];
                if (random() % 4 == 0) cell += "+";  // preset as powered, rightly or not
            }
        // Sources go in after the fill, so they overwrite whatever was there. Both may land on one
        // cell, which leaves just "RL", but a board always has at least one source and so at least
        // one tile to turn.
        cells[random() % 5][random() % 5] = "TRDL";
        cells[random() % 5][random() % 5] = "RL";
        TaxiCircuit* c = Make(cells);
        ExpectPowerAsSpread(c, "at start, round " + std::to_string(round));
        std::vector<TaxiCircuitElement*> tiles;
        std::vector<std::vector<int>> start;
        std::vector<int> quarters;
        for (auto& row : c->elementsRows)
            for (auto& h : row.rowElements)
                if (h.get()) {
                    tiles.push_back(h.get());
                    // Expected openings are worked out from these first ones and the total of
                    // quarters, not from the previous step, so an error in one turn cannot carry
                    // over into the expectation.
                    start.push_back(h.get()->Openings());
                    quarters.push_back(0);
                }
        for (int step = 0; step < 40; ++step) {
            const size_t i = random() % tiles.size();
            const int k = 1 + static_cast<int>(random() % 3);
            // Angles read back a little off the quarter, either way.
            const float noise = (static_cast<int>(random() % 3) - 1) * 0.01f;
            Turn(tiles[i], k, noise);
            quarters[i] += k;
            ASSERT_EQ(tiles[i]->Openings(), riddles::TurnOpenings(start[i], quarters[i]));
            ExpectPowerAsSpread(
                c, "after step " + std::to_string(step) + ", round " + std::to_string(round));
        }
        // The frame lets the destruction take effect before the next round builds its board.
        Object::Destroy(c->gameObject());
        Frames(1);
    }
}

TEST_F(TaxiCircuitTest, ATilePresetAsPoweredWithoutASourceGoesDarkAtStart) {
    // The lone tile's neighbours never change, so only a full evaluation reaches it.
    TaxiCircuit* c = Make({{"R", "d", "l+"}, {"", "t", ""}});
    EXPECT_FALSE(Tile(c, 0, 2)->IsEnabled());
    EXPECT_TRUE(Tile(c, 0, 0)->IsEnabled());
}

TEST_F(TaxiCircuitTest, TurnsCountFromTheRoundedAngleAboutTheTilesAxis) {
    TaxiCircuit* c = Make({{"R", "t"}}, {{0, 1}});
    TaxiCircuitElement* t = Tile(c, 0, 1);
    // Read back as 269.999 after three quarters: TOP + 3 is LEFT, facing the source.
    t->transform()->SetLocalEulerAngles({0, 0, 269.999f});
    t->UpdateFacingDirectionsOnRotation();
    EXPECT_EQ(t->facingDirections, std::vector<FacingDirection>{FacingDirection::LEFT});
    EXPECT_TRUE(t->IsEnabled());
    EXPECT_EQ(solved, 1);
    // About x, 120 degrees is one quarter from 0 (its Euler x would read 60).
    TaxiCircuit* x = Make({{"t"}});
    TaxiCircuitElement* tx = Tile(x, 0, 0);
    tx->rotationAxis = RotationAxis::X;
    // The axis changes after the board has started, so the angle to count from is set by hand for
    // the new axis. From 0 to 120 is 1.33 quarters, which rounds to 1: TOP becomes RIGHT.
    tx->currentRotationAngle = 0;
    tx->transform()->SetLocalRotation(Quaternion::Euler(120, 0, 0));
    tx->UpdateFacingDirectionsOnRotation();
    EXPECT_EQ(tx->facingDirections, std::vector<FacingDirection>{FacingDirection::RIGHT});
}

TEST_F(TaxiCircuitTest, NothingRequiredIsNeverSolvedAndShortRowsAreSafe) {
    // The whole top row is powered from its source, so the missing solved event comes from the
    // empty required list and not from a lack of power.
    TaxiCircuit* c = Make({{"R", "lr", "lt"}, {"t"}});
    c->RecalculateElementsState();
    EXPECT_EQ(solved, 0);
    EXPECT_TRUE(Tile(c, 0, 2)->IsEnabled());
    // Looking down from the end of the long row finds no tile in the short one.
    EXPECT_EQ(c->GetNeighbourIfPossible({0, 2}, FacingDirection::DOWN), nullptr);
    // Positions are {row, column}. The same step down does find a tile in the column the short row
    // has.
    EXPECT_EQ(c->GetNeighbourIfPossible({0, 0}, FacingDirection::DOWN), Tile(c, 1, 0));
}

CheckReport Checked(const std::function<void(Scene&)>& change) {
    return ChecksOfChangedLevel("Lvl24", change);
}

TEST_F(TaxiCircuitTest, TheCheckProvesTheCircuitOrNamesWhatIsWrong) {
    // The unchanged level comes first: it must give its one proof, or the failures below would say
    // nothing about the single change each case makes.
    auto proven = Checked([](Scene&) {});
    ASSERT_EQ(proven.proofs().size(), 1u) << ErrorMessages(proven);
    EXPECT_EQ(proven.proofs()[0].message, "powered in 5 quarter turns");

    // Neither lookup checks for null, so the paths must name objects of the shipped level.
    auto circuit = [](Scene& s) { return s.FindByPath("Circuit")->GetComponent<TaxiCircuit>(); };
    auto tile = [](Scene& s, const char* n) {
        return s.FindByPath(std::string("Circuit/") + n)->GetComponent<TaxiCircuitElement>();
    };
    struct Case {
        const char* what;
        // The changes capture the two lookups by reference, so they must run while this test's
        // locals are alive.
        std::function<void(Scene&)> change;
        const char* error;
    } cases[] = {
        {"required", [&](Scene& s) { circuit(s)->enabledElementsRequiredToSolve.clear(); },
         "no tile is required to be powered"},
        {"rows", [&](Scene& s) { circuit(s)->elementsRows[1].rowElements.pop_back(); },
         "row 1 has 2 cells, row 0 has 3"},
        {"source", [&](Scene& s) { tile(s, "Tile_0_0")->isSource = false; }, "no tile is a source"},
        {"solved", [&](Scene& s) { tile(s, "Tile_3_2")->isSource = true; },
         "the required tiles are powered before any turn"},
        {"unsolvable",
         [&](Scene& s) { tile(s, "Tile_3_2")->facingDirections = {FacingDirection::DOWN}; },
         "the circuit cannot be closed: no solution"},
    };
    for (const Case& c : cases) {
        auto r = Checked(c.change);
        // The error is searched for as a part of all the messages, so a change may cause further
        // errors as well.
        EXPECT_NE(ErrorMessages(r).find(c.error), std::string::npos)
            << c.what << ": " << ErrorMessages(r);
        // A level with an error must not also be reported as proven.
        EXPECT_TRUE(r.proofs().empty()) << c.what;
    }
}

}  // namespace
}  // namespace pw
