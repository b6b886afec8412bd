/*
 * Holds the binary and JSON save formats to round trips, exact bytes and the refusal of malformed
 * input. Small helpers build binary records as strings, and the constants chain them into prefixes
 * that a test completes with the records still owed. Ids tie the pieces together: the root is 1,
 * the library is 2, and objects from 3 on may be referred to before they appear. Both readers are
 * driven by the same Schema::Type, so a test can swap one for the other.
 */
#include "game/persistence/CGameData.h"
#include "game/persistence/CSettingData.h"
#include "game/persistence/format/JsonCopy.h"
#include "game/persistence/format/Nrbf.h"
#include "tests/support/FilledRecord.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace std::string_literals;
using Schema::TypeOf;

// Returns just the verdict and drops the record. Both readers share one signature, which lets
// JsonCopy::Read take the place of the default.
template <class Record>
bool Reads(std::string_view bytes, decltype(Nrbf::Read) read = Nrbf::Read) {
    Record record;
    return read(bytes, TypeOf<Record>(), &record);
}

// Streams spelt out by hand from the standard.
std::string Int(int value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
// The length is a single byte, which this format allows up to 127; a longer text would need
// further length bytes.
std::string Text(const std::string& text) { return char(text.size()) + text; }
std::string Reference(int id) { return "\x09" + Int(id); }

// The s suffix keeps the leading zero byte, at which a plain literal would end. The same holds for
// the literal in Enum.
const std::string kStart = "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0c" + Int(2) +
                           Text("FoilAndTill, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
const std::string kEnd = "\x0b";
const std::string kNull = "\x0a";

std::string Enum(int id, const std::string& name, int value) {
    return "\x05" + Int(id) + Text(name) + Int(1) + Text("value__") + "\0\x08"s + Int(2) + Int(value);
}

// Writes the head of an array and no elements. The caller must append records that fill exactly
// length places.
std::string ArrayOf(int id, const std::string& name, int length) {
    return "\x07" + Int(id) + '\0' + Int(1) + Int(length) + "\x04" + Text(name) + Int(2);
}

// Describes the root with its two lists but stops before their values, so two member values have
// to follow.
const std::string kSettings = kStart + "\x05" + Int(1) + Text("CSettingData") + Int(2) + Text("m_KeybindBaseKeyList") +
                              Text("m_KeybindBaseJoystickCtrlList") + "\x04\x04" + Text("KeybindBaseKey[]") + Int(2) +
                              Text("KeybindBaseGamepadControl[]") + Int(2) + Int(2);
// Points the first list at object 3 and leaves the second null. Until an array with id 3 is
// appended, the reference leads nowhere, which one of the forgeries uses.
const std::string kKeyList = kSettings + Reference(3) + kNull;
const std::string kBindOfF = "\x05" + Int(5) + Text("KeybindBaseKey") + Int(2) + Text("baseKey") + Text("bindKey") +
                             "\x04\x04" + Text("EGameBaseKey") + Int(2) + Text("KeyCode") + Int(2) + Int(2) +
                             Enum(-6, "EGameBaseKey", 8) + Enum(-7, "KeyCode", 'g');

TEST(SaveFormats, EveryFieldSurvivesBothFormats) {
    CGameData game = FilledRecord<CGameData>();
    // A null element, a null list and an empty list are three different states, and both formats
    // must keep them apart.
    game.m_CardShelfSaveDataList->front().cardDataList.front().reset();
    game.m_BillList.reset();
    game.m_TutorialDataList->clear();
    // The quote needs escaping in JSON, the length needs more than one byte in the binary form,
    // and brackets inside a text must not count as nesting.
    game.m_PlayerName = "\"" + std::string(20000, '[');
    using Limits = std::numeric_limits<float>;
    // Covers a fraction that binary cannot hold exactly, the largest and smallest positive
    // magnitudes, and infinity, for which JSON has no number.
    game.m_SetItemPriceList = {0.1f, 16777216, Limits::max(), Limits::denorm_min(), -Limits::infinity()};

    const Schema::Type& type = TypeOf<CGameData>();
    CGameData fromBinary, fromJson;
    ASSERT_TRUE(Nrbf::Read(Nrbf::Write(type, &game), type, &fromBinary));
    ASSERT_TRUE(JsonCopy::Read(JsonCopy::Write(type, &game), type, &fromJson));
    EXPECT_TRUE(fromBinary == game);
    EXPECT_TRUE(fromJson == game);
    // Adding or removing a field of CGameData changes this count, so it has to be updated together
    // with the record.
    EXPECT_EQ(type.fields.size(), 104u);
}

TEST(SaveFormats, TheBinaryWriterFollowsTheStandardByteForByte) {
    const CSettingData settings{{{EGameBaseKey::F, KeyCode::G}}, {}};
    // Objects are written level by level: the root's references 3 and 4, then both arrays, then
    // bind 5, which array 3 refers to. An empty list becomes an array of length 0, not a null.
    EXPECT_EQ(Nrbf::Write(TypeOf<CSettingData>(), &settings),
              kSettings + Reference(3) + Reference(4) + ArrayOf(3, "KeybindBaseKey", 1) + Reference(5) +
                  ArrayOf(4, "KeybindBaseGamepadControl", 0) + kBindOfF + kEnd);
}

TEST(SaveFormats, TheBinaryReaderTakesSharedReferencesAndRunsOfNulls) {
    // One reference, a run of two nulls and another reference fill the four places. Bind 5 arrives
    // after both references to it, so they can be resolved only once it has been read; the nulls
    // become default binds.
    const std::string bytes =
        kKeyList + ArrayOf(3, "KeybindBaseKey", 4) + Reference(5) + "\x0d\x02" + Reference(5) + kBindOfF + kEnd;
    CSettingData settings;
    ASSERT_TRUE(Nrbf::Read(bytes, TypeOf<CSettingData>(), &settings));
    const KeybindBaseKey bind{EGameBaseKey::F, KeyCode::G};
    EXPECT_EQ(settings.m_KeybindBaseKeyList, (std::vector<KeybindBaseKey>{bind, {}, {}, bind}));
}

TEST(SaveFormats, ForgedBinaryFilesAreUnreadable) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    const std::string valid = kKeyList + ArrayOf(3, "KeybindBaseKey", 0);
    // The base must be readable by itself, or the forgeries below would be refused for a reason
    // other than the one they name.
    ASSERT_TRUE(Reads<CSettingData>(valid + kEnd));
    EXPECT_FALSE(Reads<CGameData>(valid + kEnd)) << "another root";

    std::string nested = valid;
    // Makes 49,990 arrays of length 1, each taking the next as its element, with a null closing
    // the innermost. A reader that recursed without a limit could exhaust the stack.
    for (int id = 10; id < 50'000; ++id) nested += ArrayOf(id, "KeybindBaseKey", 1);
    // The huge cases claim about two billion items in a few bytes, so a size has to be checked
    // before memory is reserved for it.
    const std::pair<const char*, std::string> forgeries[] = {
        {"a huge array of nulls", kKeyList + ArrayOf(3, "KeybindBaseKey", kHuge) + "\x0e" + Int(kHuge)},
        {"more nulls than places", kKeyList + ArrayOf(3, "KeybindBaseKey", 1) + "\x0d\x02"},
        {"a negative length", kKeyList + ArrayOf(3, "KeybindBaseKey", -1)},
        {"a huge array of numbers", valid + "\x0f" + Int(9) + Int(kHuge) + "\x08"},
        {"a huge text", valid + "\x06" + Int(9) + "\xff\xff\xff\xff\x07"},
        {"a huge class", valid + "\x05" + Int(9) + Text("KeybindBaseKey") + Int(kHuge)},
        {"an unknown class", valid + Enum(9, "Launcher", 0)},
        {"an unknown library", valid + "\x0c" + Int(9) + Text("Other")},
        {"an id used twice", valid + Enum(3, "KeyCode", 0)},
        {"a class described by an array", valid + "\x01" + Int(9) + Int(3)},
        {"a reference to nothing", kKeyList},
        {"a list that holds itself", kKeyList + ArrayOf(3, "KeybindBaseKey", 1) + Reference(3)},
        {"an element of another class", kKeyList + ArrayOf(3, "KeybindBaseKey", 1) + Enum(-9, "KeyCode", 0)},
        {"endless nesting", nested + kNull},
    };
    for (const auto& [what, bytes] : forgeries) EXPECT_FALSE(Reads<CSettingData>(bytes + kEnd)) << what;
    // The upper bound is inclusive: even with all records complete, the stream is unreadable
    // without its end record.
    for (size_t size = 0; size <= valid.size(); ++size)
        EXPECT_FALSE(Reads<CSettingData>(valid.substr(0, size))) << size;
}

TEST(SaveFormats, SharedReferencesCannotMultiplyAFile) {
    // All count histories refer to object 4, whose list holds count floats. The file grows with
    // count but the unpacked data with its square: 30 gives 900 floats, while 5000 turns some 45
    // KB into 25 million.
    const auto historiesSharingOneList = [](int count) {
        std::string bytes = kStart + "\x05" + Int(1) + Text("CGameData") + Int(1) +
                            Text("m_ItemPricePercentPastChangeList") + "\x04" + Text("FloatList[]") + Int(2) + Int(2) +
                            Reference(3) + ArrayOf(3, "FloatList", count);
        for (int i = 0; i < count; ++i) bytes += Reference(4);
        bytes +=
            "\x05" + Int(4) + Text("FloatList") + Int(1) + Text("floatDataList") + "\x07\x0b" + Int(2) + Reference(5);
        return bytes + "\x0f" + Int(5) + Int(count) + "\x0b" + std::string(count * 4, '\0') + kEnd;
    };
    EXPECT_TRUE(Reads<CGameData>(historiesSharingOneList(30)));
    EXPECT_FALSE(Reads<CGameData>(historiesSharingOneList(5000)));
}

TEST(SaveFormats, JsonOfTheWrongShapeIsUnreadable) {
    // An enum number without a name, a null list and an unknown field are accepted.
    EXPECT_TRUE(Reads<CGameData>(R"({"m_GameEventFormat": 999, "m_BillList": null, "other": 1})", JsonCopy::Read));
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits. The last text is well-formed
    // JSON, so its depth alone must get it refused, even under a field that the record does not
    // have.
    for (const std::string& text : {""s, "null"s, R"({"m_ShopLevel": 4294967297})"s, R"({"m_CoinAmount": "lots"})"s,
                                    R"({"m_IsWorkerHired": [1]})"s, R"({"m_BillList": [3]})"s,
                                    R"({"other": )" + std::string(99, '[') + std::string(99, ']') + '}'}) {
        EXPECT_FALSE(Reads<CGameData>(text, JsonCopy::Read)) << text.substr(0, 40);
    }
}

}  // namespace
