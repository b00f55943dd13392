/*
 * Pins down the byte format of the player file from both sides: fixtures and hand-built messages
 * go through ParsePlayerData, and the output of SerializePlayerData is compared with fixture bytes
 * or read back. Defaults and Progress build records that match two fixtures, so the same values
 * serve reading and writing. With and Without edit a member list, which ClassMessage turns into
 * the message for one case. A refused file leaves data empty and sets error, so the tests assert
 * data before dereferencing it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/save/player_data_format.h"
#include "support/nrbf_test_bytes.h"

namespace pw {
namespace {

using test::BoolMember;
using test::Bytes;
using test::Int32Member;
using test::MemberSpec;
using test::PlayerMembers;
using test::StringMember;

PlayerData Defaults(std::string saveDate) {
    PlayerData data;
    data.saveDate = std::move(saveDate);
    return data;
}

// Must stay in step with progress.dat, which is compared with this record both after reading and
// byte by byte. Fields not set here keep their defaults, such as music on.
PlayerData Progress() {
    PlayerData data;
    data.sound = false;
    data.vibrations = false;
    data.saveDate = "23.12.2026 06:30:00";
    data.completedLevels = 42;
    data.money = -5;
    data.currentHint = 3;
    data.adsDisabled_IAP = true;
    data.RODOAccepted = true;
    data.gameRated = true;
    return data;
}

TEST(PlayerDataFormat, ReadsTheFilesOfTheRuntime) {
    // userId and saveDate stay untouched, so strings stored as null have to be read as empty ones,
    // equal to the defaults.
    PlayerData nullStrings;
    nullStrings.completedLevels = 7;
    nullStrings.money = INT_MAX;
    const std::pair<const char*, PlayerData> cases[] = {
        {"defaults.dat", Defaults("12/23/2026 6:30:00 AM")},
        {"progress.dat", Progress()},
        {"null_strings.dat", nullStrings},
    };
    for (const auto& [file, expected] : cases) {
        PlayerDataParse parsed = ParsePlayerData(test::ReadFixture(file));
        ASSERT_TRUE(parsed.data) << file << ": " << parsed.error;
        EXPECT_EQ(*parsed.data, expected) << file;
    }
}

TEST(PlayerDataFormat, OtherClassAndTruncatedFilesAreUnreadable) {
    PlayerDataParse other = ParsePlayerData(test::ReadFixture("other_class.dat"));
    EXPECT_FALSE(other.data);
    EXPECT_TRUE(other.error.starts_with("the root object is a System.Collections.Generic.List`1"))
        << other.error;
    PlayerDataParse truncated = ParsePlayerData(test::ReadFixture("truncated.dat"));
    EXPECT_FALSE(truncated.data);
    EXPECT_EQ(truncated.error, "at byte 187: string of 15 bytes runs past the end of data");
}

TEST(PlayerDataFormat, WritesTheSameBytesAsTheRuntime) {
    // null_strings.dat has no place here: an empty userId is written as a string record of length
    // 0, not as a null, so those bytes could not come out again.
    EXPECT_EQ(SerializePlayerData(Defaults("12/23/2026 6:30:00 AM")),
              test::ReadFixture("defaults.dat"));
    EXPECT_EQ(SerializePlayerData(Progress()), test::ReadFixture("progress.dat"));
}

TEST(PlayerDataFormat, LayoutOfAFileWithDefaults) {
    const auto bytes = SerializePlayerData(Defaults("23.12.2026 06:30:00 "));  // 20 bytes
    ASSERT_EQ(bytes.size(), 317u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 265, bytes.begin() + 268),
              (std::vector<std::uint8_t>{1, 1, 1}));
    // The empty userId takes six bytes: the record tag 6, the object id 3 as a four-byte
    // little-endian integer, and a length prefix of 0.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 268, bytes.begin() + 274),
              (std::vector<std::uint8_t>{0x06, 0x03, 0, 0, 0, 0}));
    EXPECT_EQ(bytes.back(), 0x0B);
    // One more length byte from 128 bytes of date text on.
    for (std::size_t length : {0u, 1u, 127u}) {
        // 297 is the size with an empty date, its one length byte included; the 20-byte date above
        // gives 297 + 20 = 317.
        EXPECT_EQ(SerializePlayerData(Defaults(std::string(length, '1'))).size(), 297 + length);
    }
    // A length byte carries seven bits, so 127 still fits one and 128 needs a second: 298 + 128 =
    // 426 bytes.
    EXPECT_EQ(SerializePlayerData(Defaults(std::string(128, '1'))).size(), 298 + 128u);
}

TEST(PlayerDataFormat, EveryRecordReadsBackEqual) {
    PlayerData extremes = Progress();
    extremes.completedLevels = INT_MAX;
    extremes.money = INT_MIN;
    extremes.userId = "gracz-ż";
    // The prefix counts UTF-8 bytes, not characters: the text before the run of x takes 34, so the
    // date has 334 bytes and a two-byte length.
    extremes.saveDate = "23.12.2026 6:30:00 — время " + std::string(300, 'x');
    for (const PlayerData& data : {PlayerData{}, Progress(), extremes}) {
        PlayerDataParse parsed = ParsePlayerData(SerializePlayerData(data));
        ASSERT_TRUE(parsed.data) << parsed.error;
        EXPECT_EQ(*parsed.data, data);
    }
}

// Swaps the member called name but keeps its position, so the order of values in the message is
// unchanged. The name should occur once, because replacement is moved into the match; an absent
// name changes nothing.
std::vector<MemberSpec> With(std::vector<MemberSpec> members, const std::string& name,
                             MemberSpec replacement) {
    for (auto& m : members) {
        if (m.name == name) m = std::move(replacement);
    }
    return members;
}

std::vector<MemberSpec> Without(std::vector<MemberSpec> members, const std::string& name) {
    std::erase_if(members, [&](const MemberSpec& m) { return m.name == name; });
    return members;
}

TEST(PlayerDataFormat, AcceptsEveryWellFormedPlayerRecord) {
    const std::string longDate(200, '7');
    auto reordered = PlayerMembers();
    std::reverse(reordered.begin(), reordered.end());
    auto extra = PlayerMembers();
    // Both additions must be skipped with their values consumed, otherwise the members after
    // levelScore would be read from the wrong place.
    extra.insert(extra.begin() + 2, Int32Member("levelScore", 9));
    extra.push_back(StringMember("nickname", 5, "Ola"));
    // userId and saveDate null, as one run of two nulls.
    auto nullRun = Without(PlayerMembers(), "saveDate");
    // saveDate is still declared but contributes no bytes of its own: the single null record
    // placed at userId, index 3, covers both members.
    nullRun.insert(nullRun.begin() + 4, {"saveDate", 1, -1, {}});
    nullRun[3].value = {13, 2};
    auto nullMultiple = nullRun;
    nullMultiple[3].value = Bytes().u8(14).i32(2).data;
    auto longPrefix = With(PlayerMembers(), "saveDate",
                           {"saveDate", 1, -1, Bytes().u8(6).i32(4).lps("6:30", 5).data});

    struct Case {
        const char* name;
        std::vector<MemberSpec> members;
        std::string userId;
        std::string saveDate;
    };
    const std::vector<Case> cases = {
        {"members reordered", reordered, "", "12/23/2026 6:30:00 AM"},
        {"further members", extra, "", "12/23/2026 6:30:00 AM"},
        {"ObjectNull strings",
         With(With(PlayerMembers(), "userId", {"userId", 1, -1, {10}}), "saveDate",
              {"saveDate", 1, -1, {10}}),
         "", ""},
        {"ObjectNullMultiple256 run", nullRun, "", ""},
        {"ObjectNullMultiple run", nullMultiple, "", ""},
        {"reference to a string written earlier",
         With(With(PlayerMembers(), "userId", StringMember("userId", 3, "same")), "saveDate",
              {"saveDate", 1, -1, Bytes().u8(9).i32(3).data}),
         "same", "same"},
        {"200-byte string", PlayerMembers(longDate), "", longDate},
        {"5-byte length prefix", longPrefix, "", "6:30"},
        {"UTF-8 text", PlayerMembers("23.12.2026 6:30:00 Zażółć gęślą jaźń, ёж"), "",
         "23.12.2026 6:30:00 Zażółć gęślą jaźń, ёж"},
        {"object-typed members",
         With(With(PlayerMembers(), "money", {"money", 2, -1, Bytes().u8(8).u8(8).i32(100).data}),
              "userId", {"userId", 2, -1, Bytes().string(3, "").data}),
         "", "12/23/2026 6:30:00 AM"},
    };
    for (const auto& c : cases) {
        // Members a case does not touch hold the defaults in the message, so a default PlayerData
        // with two strings set is the full expectation.
        PlayerDataParse parsed = ParsePlayerData(test::ClassMessage(c.members));
        ASSERT_TRUE(parsed.data) << c.name << ": " << parsed.error;
        PlayerData expected;
        expected.userId = c.userId;
        expected.saveDate = c.saveDate;
        EXPECT_EQ(*parsed.data, expected) << c.name;
    }
}

TEST(PlayerDataFormat, RejectsRecordsThatAreNotAPlayerRecord) {
    // The declared type decides, not the value: sound as the Int32 1 is refused although 1 would
    // do as a Boolean, and money as a 64-bit 100, written as the halves 100 and 0, is refused
    // although it would fit an Int32.
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
        {test::ClassMessage(PlayerMembers(), "PlayerDataV2"),
         "the root object is a PlayerDataV2, not a PlayerData"},
        {test::ClassMessage(Without(PlayerMembers(), "gameRated")),
         "PlayerData: no member gameRated"},
        {test::ClassMessage(With(PlayerMembers(), "sound", Int32Member("sound", 1))),
         "PlayerData: member sound is not a Boolean"},
        {test::ClassMessage(
             With(PlayerMembers(), "money", {"money", 0, 9, Bytes().i32(100).i32(0).data})),
         "PlayerData: member money is not an Int32"},
        {test::ClassMessage(
             With(PlayerMembers(), "userId", {"userId", 2, -1, Bytes().u8(8).u8(8).i32(1).data})),
         "PlayerData: member userId is not a string"},
        {Bytes().header().string(1, "PlayerData").end().data,
         "the root object is not a class record"},
    };
    for (const auto& [bytes, error] : cases) {
        PlayerDataParse parsed = ParsePlayerData(bytes);
        EXPECT_FALSE(parsed.data) << error;
        EXPECT_EQ(parsed.error, error);
    }
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

// Files in the game's own layout are read by a shortcut; it must answer exactly what the
// general reader answers, and leave everything else to it.
TEST(PlayerDataFormat, ShortcutAgreesWithTheGeneralReader) {
    // Calls the general reader directly and folds a failed parse and a failed conversion into the
    // same empty result, so error texts are not compared.
    auto full = [](const std::vector<std::uint8_t>& bytes) {
        nrbf::ParseResult parsed = nrbf::ParseMessage(bytes, kPlayerFileLimits);
        return parsed ? PlayerDataFromMessage(*parsed.message).data : std::nullopt;
    };
    PlayerData wide;
    wide.userId = std::string(200, 'u');  // a two-byte length prefix: not the shortcut's
    wide.saveDate = "23.12.2026 06:30:00";
    wide.money = -5;
    std::vector<std::vector<std::uint8_t>> files = {
        test::ReadFixture("defaults.dat"), test::ReadFixture("progress.dat"),
        test::ReadFixture("null_strings.dat"), SerializePlayerData(wide)};
    std::vector<std::uint8_t> badBool = test::ReadFixture("defaults.dat");
    badBool[265] = 2;  // "sound" is neither 0 nor 1
    std::vector<std::uint8_t> badText = SerializePlayerData(Progress());
    // Behind the date come 17 bytes: three four-byte integers, four flags and the end byte. The
    // last date character is therefore at size - 18, and size - 20 hits the colon before the
    // seconds.
    badText[badText.size() - 20] = 0xFF;  // inside the date text: not UTF-8
    std::vector<std::uint8_t> trailing = test::ReadFixture("defaults.dat");
    trailing.push_back(0);
    files.push_back(badBool);
    files.push_back(badText);
    files.push_back(trailing);
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ParsePlayerData(files[i]).data, full(files[i]));
    }
    // Agreement would also hold if both readers accepted a file, so the refusal of these two is
    // asserted separately.
    EXPECT_FALSE(ParsePlayerData(badBool).data);
    EXPECT_FALSE(ParsePlayerData(trailing).data);
}

}  // namespace
}  // namespace pw
