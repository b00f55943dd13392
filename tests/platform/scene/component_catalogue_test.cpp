/*
 * Registers a few small component types and compares the catalogue generated from their
 * declarations with exact expected text. Each Declare function hands fields, events and operations
 * to a builder, and the registration macros make the types known before the tests run. The tests
 * then request the catalogue as text and as Markdown, and the list of inheritance faults.
 */
#include "platform/scene/component_catalogue.h"

#include <gtest/gtest.h>

#include "platform/scene/registry.h"
#include "support/engine_fixture.h"

namespace pw {

enum class CatalogueMood { Calm, Angry };
// These names are what the catalogue prints, both in the enum's own list of values and for a
// default: mood appears as "Angry", not as the number 1.
template <>
struct EnumNames<CatalogueMood> {
    static constexpr std::pair<std::string_view, CatalogueMood> values[] = {
        {"Calm", CatalogueMood::Calm}, {"Angry", CatalogueMood::Angry}};
};

struct CatalogueStop {
    Vector3 at{0, 1, 0};
    float wait = 0.25f;
    static void Declare(RecordBuilder<CatalogueStop>& r) {
        r.field("at", &CatalogueStop::at).field("wait", &CatalogueStop::wait);
    }
};

class CatalogueBase : public Component {
public:
    int count = 1;
    Handle<Transform> target;
    SceneEvent<> OnPing;
    void Reset() {}
    static void Declare(TypeBuilder<CatalogueBase>& t) {
        t.field("count", &CatalogueBase::count)
            .field("target", &CatalogueBase::target)
            .event("OnPing", &CatalogueBase::OnPing)
            .op("Reset", &CatalogueBase::Reset);
    }
};

class CatalogueSub : public CatalogueBase {
public:
    // The base starts count at 1. Only this constructor makes it 5, so "integer = 5 (from
    // CatalogueBase)" in the expected text shows that defaults are read from a constructed
    // subclass, even for inherited fields.
    CatalogueSub() { count = 5; }
    CatalogueMood mood = CatalogueMood::Angry;
    std::vector<CatalogueStop> stops;
    Color tint{1, 0.5f, 0, 1};
    // JSON has no literal for infinity, so the catalogue shows this default as the quoted text
    // "inf".
    float speed = std::numeric_limits<float>::infinity();
    SceneEvent<int> OnValue;
    void Scale(float) {}
    static void Declare(TypeBuilder<CatalogueSub>& t) {
        t.base<CatalogueBase>()
            .field("mood", &CatalogueSub::mood)
            .field("stops", &CatalogueSub::stops)
            .field("tint", &CatalogueSub::tint)
            .field("speed", &CatalogueSub::speed)
            .event("OnValue", &CatalogueSub::OnValue)
            .op("Scale", &CatalogueSub::Scale)
            .check([](const CatalogueSub&, CheckReport&) {});
    }
};

// Both ways of breaking inheritance.
class CatalogueRelists : public CatalogueBase {
public:
    static void Declare(TypeBuilder<CatalogueRelists>& t) {
        // The field count already arrives through base<CatalogueBase>(), so naming it here lists
        // it twice and yields the "lists field 'count'" fault.
        t.base<CatalogueBase>().field("count", &CatalogueRelists::count);
    }
};
// It has no Declare of its own, so nothing states base<CatalogueBase>() for it although the C++
// base is a registered component.
class CatalogueNoBase : public CatalogueBase {};

PW_REGISTER_COMPONENT(CatalogueBase)
PW_REGISTER_COMPONENT(CatalogueSub)
PW_REGISTER_COMPONENT(CatalogueRelists)
PW_REGISTER_COMPONENT(CatalogueNoBase)

namespace {

using Catalogue = EngineTest;

TEST_F(Catalogue, ListsFieldsWithKindAndTheSubclassDefaultsEventsOperationsAndChecks) {
    const std::string text = ComponentCatalogue(CatalogueFormat::Text);
    // Within fields, events and operations alike, the type's own members come first in the order
    // declared, then the inherited ones with their origin: Scale stands before Reset.
    const std::string sub =
        "CatalogueSub : CatalogueBase  (data checks)\n"
        "  field mood: enum CatalogueMood = \"Angry\"\n"
        "  field stops: list of record CatalogueStop = []\n"
        "  field tint: colour = [1, 0.5, 0, 1]\n"
        "  field speed: number = \"inf\"\n"
        "  field count: integer = 5 (from CatalogueBase)\n"
        "  field target: reference to Transform = null (from CatalogueBase)\n"
        "  event OnValue: passes an integer\n"
        "  event OnPing: passes no argument (from CatalogueBase)\n"
        "  operation Scale: takes a number\n"
        "  operation Reset: takes no argument (from CatalogueBase)\n";
    // The catalogue also holds the other registered types, so the block is searched for inside it;
    // on failure the whole text is printed.
    EXPECT_NE(text.find(sub), std::string::npos) << text;
    EXPECT_NE(text.find("enum CatalogueMood: Calm Angry\n"), std::string::npos);
    EXPECT_NE(text.find("record CatalogueStop\n  field at: vector3 = [0, 1, 0]\n"
                        "  field wait: number = 0.25\n"),
              std::string::npos);

    const std::string md = ComponentCatalogue(CatalogueFormat::Markdown);
    EXPECT_NE(md.find("## CatalogueSub\n\nInherits from [CatalogueBase](#cataloguebase). Added "
                      "from data. Has data checks.\n"),
              std::string::npos);
    EXPECT_NE(md.find("| `count` (from CatalogueBase) | integer | `5` |\n"), std::string::npos);
    EXPECT_NE(md.find("| `OnValue` | an integer |\n"), std::string::npos);
}

TEST_F(Catalogue, RegisteredBasesAreDeclaredAndTheirFieldsListedOnce) {
    // Only the two broken fixtures above: every shipped type inherits soundly.
    std::string faults;
    for (const std::string& f : CatalogueInheritanceFaults()) faults += f + "\n";
    // The comparison is exact, so a fault in any other registered type fails here too. The order
    // counts as well: CatalogueNoBase is reported before CatalogueRelists, although it is
    // registered after it.
    EXPECT_EQ(faults,
              "CatalogueNoBase derives from CatalogueBase but does not declare it with "
              ".base<CatalogueBase>()\n"
              "CatalogueRelists lists field 'count' of CatalogueBase again instead of "
              "inheriting it\n");
}

}  // namespace
}  // namespace pw
