/*
 * Turns a binary stream into a record, or reports that it cannot. Parser checks the layout and
 * stores each object under its id, with views into the stream instead of copies. Binder then
 * starts at the root id, looks up references in Parser's objects and writes the values through the
 * Schema descriptions. Both count their work against an Allowance, and a failed check throws
 * Unreadable, which Read turns into false. The stream and the Parser must outlive the Binder,
 * which uses the views and the objects.
 */
#include <cstring>
#include <deque>
#include <map>
#include <set>

#include "game/persistence/format/Nrbf.h"
#include "game/persistence/format/NrbfCodes.h"

// Reading takes two passes, because a reference may point ahead: Parser splits the stream into objects, then Binder
// copies the root and all that it refers to into the record.
namespace Nrbf {
namespace {

using Schema::Kind;
using Schema::Type;

// Carries no details, since Read reports just success or failure.
struct Unreadable {};

void Require(bool condition) {
    if (!condition) throw Unreadable{};
}

// Copies the bytes because a number in the stream may lie at any address, and reading it through a
// cast pointer would need alignment.
template <class T>
T NumberAt(const char* bytes) {
    T number;
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

// Runs of nulls and shared references let a few bytes stand for much data. This keeps the work in proportion.
class Allowance {
public:
    // A stream of 1,000 bytes gets 66,536 units: its own length plus 65,536.
    explicit Allowance(std::size_t streamSize) : m_Left(streamSize + kForSmallStreams) {}

    void Spend(std::size_t amount) {
        // Compared before the subtraction, because the unsigned remainder would otherwise wrap
        // around to a huge allowance.
        Require(amount <= m_Left);
        m_Left -= amount;
    }

private:
    static constexpr std::size_t kForSmallStreams = 1 << 16;
    std::size_t m_Left;
};

// A member or an element: a primitive, an object, or null.
struct Value {
    const char* bytes = nullptr;
    PrimitiveType primitive = PrimitiveType::None;
    int objectId = 0;

    // Id 0 can stand for "no object" because ParseObject refuses it as an id.
    bool IsNull() const { return !bytes && objectId == 0; }
};

// A class as the stream describes it. Members are matched by name; one that the record lacks is skipped.
struct Class {
    struct Member {
        // Null when the record has no field of that name. The value is still parsed, to reach what
        // follows it, but Binder drops it.
        const Schema::Field* field = nullptr;
        PrimitiveType primitive = PrimitiveType::None;
    };

    const Type* type = nullptr;
    std::vector<Member> members;
};

// One object of the stream before it is matched to a field. The kind decides which of the other
// members are in use.
struct Object {
    Kind kind = Kind::Record;                       // Record (enums too), List or String
    const Class* ofClass = nullptr;                 // of a record
    PrimitiveType primitive = PrimitiveType::None;  // of a list of primitives
    std::string_view bytes;                         // of a string or a list of primitives
    std::vector<Value> values;                      // of a record or a list of objects
};

class Parser {
public:
    Parser(std::string_view bytes, const Type& root) : m_Rest(bytes), m_Allowance(bytes.size()) { LearnClasses(root); }

    // Gives the root object.
    Value ParseStream() {
        // The header holds the root id, a header id and the version, which must be 1.0. The takes
        // have to run in this order, as each moves the stream forward.
        Require(Take<RecordType>() == RecordType::SerializedStreamHeader);
        const int rootId = Take<int>();
        Take<int>();  // header id
        Require(Take<int>() == 1 && Take<int>() == 0 && rootId != 0);
        for (auto record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord())
            ParseObject(record, 0);
        // Just the id is given: the root may be any object of the stream, and whether it exists is
        // checked when Binder looks it up.
        return {.objectId = rootId};
    }

    const Object& ObjectOf(const Value& value) const {
        const auto found = m_Objects.find(value.objectId);
        Require(found != m_Objects.end());
        return found->second;
    }

private:
    void LearnClasses(const Type& type) {
        // Lists and optionals have no class of their own here, so their element is learned
        // instead.
        if (type.element) return LearnClasses(*type.element);
        // A class that is already known ends the descent, so one that many fields share is walked
        // once.
        if (type.name.empty() || !m_KnownClasses.emplace(type.name, &type).second) return;
        for (const auto& field : type.fields) LearnClasses(*field.type);
    }

    std::string_view TakeBytes(std::size_t count, std::size_t sizeOfEach = 1) {
        // Dividing the rest avoids a product that could overflow. With 10 bytes left and 4 for
        // each, 10 / 4 = 2, so a count of 3 is refused.
        Require(count <= m_Rest.size() / sizeOfEach);
        const std::string_view bytes = m_Rest.substr(0, count * sizeOfEach);
        m_Rest.remove_prefix(bytes.size());
        return bytes;
    }

    template <class T>
    T Take() {
        return NumberAt<T>(TakeBytes(sizeof(T)).data());
    }

    std::size_t TakeCount() {
        const int count = Take<int>();
        Require(count >= 0);
        return count;
    }

    // A text starts with its length, seven bits to a byte and the lowest first; a set high bit
    // means that another byte follows. The bytes AC 02 give 44 + (2 << 7) = 300. A fifth byte that
    // still asks for more is refused.
    std::string_view TakeText() {
        std::size_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto byte = Take<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
        throw Unreadable{};
    }

    PrimitiveType TakePrimitiveType() {
        const auto primitive = Take<PrimitiveType>();
        Require(SizeOf(primitive) > 0);
        return primitive;
    }

    const Type& KnownClass(std::string_view name) const {
        const auto found = m_KnownClasses.find(name);
        Require(found != m_KnownClasses.end());
        return *found->second;
    }

    // The library must have been declared earlier in the stream, under the expected name.
    void TakeOurLibraryId() { Require(m_LibraryIds.contains(Take<int>())); }

    // A library may be declared ahead of any record.
    RecordType NextRecord() {
        // Library declarations are consumed here, so callers see just the records that stand for
        // values or end the stream.
        auto record = Take<RecordType>();
        for (; record == RecordType::BinaryLibrary; record = Take<RecordType>()) {
            m_LibraryIds.insert(Take<int>());
            Require(TakeText() == kLibraryName);
        }
        return record;
    }

    // Gives the type of a primitive, and None for all else.
    PrimitiveType TakeTypeDetails(BinaryType binaryType) {
        switch (binaryType) {
            case BinaryType::Primitive: return TakePrimitiveType();
            // The element type is read to step over it; the array itself states its type again.
            case BinaryType::PrimitiveArray: TakePrimitiveType(); return PrimitiveType::None;
            case BinaryType::String: return PrimitiveType::None;
            case BinaryType::Class: {
                std::string_view name = TakeText();
                // A list of records is described by its element's name with brackets, so
                // "CardData[]" is looked up as "CardData".
                if (name.ends_with("[]")) name.remove_suffix(2);
                KnownClass(name);
                TakeOurLibraryId();
                return PrimitiveType::None;
            }
        }
        // Reached for codes that BinaryType does not list, since the byte was cast without a
        // check.
        throw Unreadable{};
    }

    // The stream gives all names first, then one type byte for each member, then the details of
    // those types, and the library id last. That is why the members are filled in two loops.
    const Class& TakeClass() {
        // A deque keeps its elements in place as it grows, so the pointers that objects hold to
        // their class stay valid.
        Class& described = m_Classes.emplace_back();
        described.type = &KnownClass(TakeText());
        const bool isEnum = described.type->kind == Kind::Enum;
        const std::size_t memberCount = TakeCount();
        // Each member takes at least one byte, so a larger count cannot be true. An enum has
        // exactly one, which BindClass relies on when it takes the first value.
        Require(isEnum ? memberCount == 1 : memberCount <= m_Rest.size());
        for (std::size_t i = 0; i < memberCount; ++i) {
            const std::string_view name = TakeText();
            Require(!isEnum || name == kEnumMember);
            described.members.push_back({described.type->FindField(name)});
        }
        const std::string_view binaryTypes = TakeBytes(memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) {
            described.members[i].primitive = TakeTypeDetails(static_cast<BinaryType>(binaryTypes[i]));
        }
        TakeOurLibraryId();
        return described;
    }

    Value ParseValue(RecordType record, int nesting) {
        if (record == RecordType::ObjectNull) return {};
        // Anything else must be an object written in place, which goes one level deeper. A run of
        // nulls is accepted in arrays alone and fails in ParseObject.
        if (record != RecordType::MemberReference) return ParseObject(record, nesting + 1);
        const int id = Take<int>();
        // Objects may have negative ids, but a reference to one is refused.
        Require(id > 0);
        return {.objectId = id};
    }

    void ParseMembers(Object& object, const Class* ofClass, int nesting) {
        // Null when a ClassWithId points to a string, a list or itself.
        Require(ofClass != nullptr);
        // Set before the members are read, so that an object nested in this one can already name
        // it as the source of its class.
        object.ofClass = ofClass;
        // Paid before memory is reserved, because a ClassWithId of nine bytes can name a class
        // with many members.
        m_Allowance.Spend(ofClass->members.size());
        object.values.reserve(ofClass->members.size());
        for (const auto& member : ofClass->members) {
            object.values.push_back(member.primitive == PrimitiveType::None
                                        ? ParseValue(NextRecord(), nesting)
                                        : Value{TakeBytes(SizeOf(member.primitive)).data(), member.primitive});
        }
    }

    void ParseElements(Object& array, std::size_t length, int nesting) {
        Require(length <= Schema::kMaxListLength);
        array.kind = Kind::List;
        if (array.primitive != PrimitiveType::None) {
            // Primitives stay one view of the stream, already checked against its length, so they
            // cost no allowance.
            array.bytes = TakeBytes(length, SizeOf(array.primitive));
            return;
        }
        // Paid in full at the start, since a run of nulls can claim a great length with a few
        // bytes.
        m_Allowance.Spend(length);
        while (array.values.size() < length) {
            const RecordType record = NextRecord();
            if (record != RecordType::ObjectNullMultiple256 && record != RecordType::ObjectNullMultiple) {
                array.values.push_back(ParseValue(record, nesting));
                continue;
            }
            const std::size_t nulls = record == RecordType::ObjectNullMultiple ? TakeCount() : Take<std::uint8_t>();
            // In a list of 10 with 4 elements read, a run of 6 fits and one of 7 is refused. The
            // subtraction cannot wrap, as the loop runs while the list is short.
            Require(nulls <= length - array.values.size());
            // The added values are default ones, which count as null.
            array.values.resize(array.values.size() + nulls);
        }
    }

    Value ParseObject(RecordType record, int nesting) {
        const int id = Take<int>();
        // The entry is made before the contents are parsed. Nested objects add entries of their
        // own, and a std::map keeps this one in place meanwhile.
        const auto [entry, isNewId] = m_Objects.try_emplace(id);
        // A second object with the same id is refused, and the limit on nesting bounds the
        // recursion through ParseValue.
        Require(id != 0 && isNewId && nesting <= Schema::kMaxNesting);
        Object& object = entry->second;
        switch (record) {
            case RecordType::ClassWithMembersAndTypes: ParseMembers(object, &TakeClass(), nesting); break;
            case RecordType::ClassWithId:
                // The class comes from an object that was met before, so unlike a MemberReference
                // this id cannot point ahead.
                ParseMembers(object, ObjectOf({.objectId = Take<int>()}).ofClass, nesting);
                break;
            case RecordType::BinaryObjectString:
                object.kind = Kind::String;
                object.bytes = TakeText();
                break;
            case RecordType::ArraySinglePrimitive: {
                const std::size_t length = TakeCount();
                object.primitive = TakePrimitiveType();
                ParseElements(object, length, nesting);
                break;
            }
            case RecordType::BinaryArray: {
                Require(Take<ArrayShape>() == ArrayShape::Single && /*rank*/ Take<int>() == 1);
                const std::size_t length = TakeCount();
                // None here means a list of objects, and ParseElements then reads a record for
                // each element.
                object.primitive = TakeTypeDetails(Take<BinaryType>());
                ParseElements(object, length, nesting);
                break;
            }
            default: throw Unreadable{};
        }
        return {.objectId = id};
    }

    std::string_view m_Rest;
    Allowance m_Allowance;
    std::map<std::string_view, const Type*> m_KnownClasses;
    std::set<int> m_LibraryIds;
    std::deque<Class> m_Classes;
    std::map<int, Object> m_Objects;  // not hashed: the file chooses the ids
};

// Follows the record's types, which hold no cycle, so references that loop in the file cannot make it loop.
class Binder {
public:
    Binder(const Parser& parser, std::size_t streamSize) : m_Parser(parser), m_Allowance(streamSize) {}

    // Null leaves the target at its default.
    void Bind(const Value& value, const Type& type, void* target) {
        // Primitives come before the test for null: a null has no primitive type, so BindPrimitive
        // refuses it for a number, a bool or a date.
        if (PrimitiveOf(type.kind) != PrimitiveType::None) return BindPrimitive(value, type.kind, target);
        if (value.IsNull()) return;
        if (type.kind == Kind::Optional) {
            // Just a value that is present makes room in the optional, so null leaves it empty.
            type.resize(target, 1);
            return Bind(value, *type.element, type.at(target, 0));
        }

        // A primitive where an object belongs has id 0, which is not among the objects, so it
        // fails here.
        const Object& object = m_Parser.ObjectOf(value);
        // Paid each time an object is bound, not once for each object. A string of 1,000 bytes
        // with 100 references costs 100,000, more than a stream of 2,000 bytes allows.
        m_Allowance.Spend(object.bytes.size() + object.values.size());
        if (type.kind == Kind::Record || type.kind == Kind::Enum) return BindClass(object, type, target);
        Require(object.kind == type.kind);
        if (type.kind == Kind::List) return BindList(object, type, target);
        *static_cast<std::string*>(target) = object.bytes;
    }

private:
    static void BindPrimitive(const Value& value, Kind kind, void* target) {
        // The types must match exactly; an Int32 is not converted for a float field.
        Require(value.primitive == PrimitiveOf(kind));
        if (kind == Kind::Bool) {
            *static_cast<bool*>(target) = *value.bytes != 0;
        } else if (kind == Kind::Date) {
            // Drops the two bits for the kind of date and keeps the ticks.
            static_cast<DateTime*>(target)->ticks = NumberAt<std::int64_t>(value.bytes) & kDateTicksMask;
        } else {
            std::memcpy(target, value.bytes, SizeOf(value.primitive));
        }
    }

    void BindClass(const Object& object, const Type& type, void* target) {
        // Compares addresses, which works because Parser took its class descriptions from the same
        // root type.
        Require(object.ofClass && object.ofClass->type == &type);
        // An enum is an object whose single value must be an Int32.
        if (type.kind == Kind::Enum) return BindPrimitive(object.values.front(), Kind::Int, target);
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            // Values and members were filled in the same order, so one index serves both.
            const Schema::Field* field = object.ofClass->members[i].field;
            if (field) Bind(object.values[i], *field->type, field->In(target));
        }
    }

    void BindList(const Object& array, const Type& type, void* target) {
        const Type& element = *type.element;
        Require(array.primitive == PrimitiveOf(element.kind));
        if (element.kind == Kind::Bool) {
            // Bits cannot be filled by a block copy; assign converts each byte, and any but 0
            // becomes true.
            static_cast<std::vector<bool>*>(target)->assign(array.bytes.begin(), array.bytes.end());
        } else if (element.kind == Kind::Int || element.kind == Kind::Float) {
            type.resize(target, array.bytes.size() / SizeOf(array.primitive));
            // An empty list has no first element to take the address of.
            if (!array.bytes.empty()) std::memcpy(type.at(target, 0), array.bytes.data(), array.bytes.size());
        } else {
            type.resize(target, array.values.size());
            for (std::size_t i = 0; i < array.values.size(); ++i) Bind(array.values[i], element, type.at(target, i));
        }
    }

    const Parser& m_Parser;
    Allowance m_Allowance;
};

}  // namespace

bool Read(std::string_view bytes, const Type& type, void* record) {
    try {
        Parser parser(bytes, type);
        const Value root = parser.ParseStream();
        // Binding starts after the whole stream has parsed, so a malformed one leaves the record
        // untouched. If binding itself fails, the record may be partly filled.
        Binder(parser, bytes.size()).Bind(root, type, record);
        return true;
    } catch (const Unreadable&) {
        return false;
    }
}

}  // namespace Nrbf
