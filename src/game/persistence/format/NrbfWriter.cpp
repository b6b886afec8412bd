/*
 * Turns a record in memory into a .NET binary serialization stream by walking its Schema
 * description. The queue starts with the root; writing an object appends its bytes and queues the
 * lists and class records it refers to, which follow later under their own ids until the queue
 * runs dry. Strings, enums and value records go out in place. Apart from the two fixed ids, ids
 * come from one counter.
 */
#include <deque>
#include <unordered_map>

#include "game/persistence/format/Nrbf.h"
#include "game/persistence/format/NrbfCodes.h"

namespace Nrbf {
namespace {

using Schema::Kind;
using Schema::Type;

constexpr int kRootId = 1;
constexpr int kLibraryId = 2;

class Writer {
public:
    std::string WriteStream(const Type& type, const void* root) {
        Put(RecordType::SerializedStreamHeader, kRootId, /*header id*/ -1, /*major version*/ 1, /*minor version*/ 0);
        Put(RecordType::BinaryLibrary, kLibraryId);
        PutText(kLibraryName);
        // New references go to the back, so queued objects come out in the order in which they
        // were referred to.
        for (m_Waiting.push_back({&type, root, kRootId}); !m_Waiting.empty(); m_Waiting.pop_front()) {
            const Object object = m_Waiting.front();
            object.type->kind == Kind::List ? WriteArray(object) : WriteClass(object);
        }
        Put(RecordType::MessageEnd);
        // A member is not moved implicitly. The move leaves this writer spent, so a stream needs a
        // fresh one.
        return std::move(m_Bytes);
    }

private:
    struct Object {
        const Type* type;
        // Points into the caller's record, which must stay unchanged until the queue is empty.
        const void* data;
        int id;
    };

    void PutBytes(const void* data, std::size_t size) { m_Bytes.append(static_cast<const char*>(data), size); }

    // A number takes the width of its own type, in the machine's byte order, so changing an
    // argument's type changes the file layout.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (PutBytes(&numbers, sizeof numbers), ...);
    }

    // The length comes first, seven bits to a byte.
    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // The high bit says that more bytes follow: a length of 300 becomes 0xAC, 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        m_Bytes += text;
    }

    static BinaryType BinaryTypeOf(const Type& type) {
        if (PrimitiveOf(type.kind) != PrimitiveType::None) return BinaryType::Primitive;
        if (type.kind == Kind::String) return BinaryType::String;
        const bool holdsPrimitives = type.kind == Kind::List && PrimitiveOf(type.element->kind) != PrimitiveType::None;
        return holdsPrimitives ? BinaryType::PrimitiveArray : BinaryType::Class;
    }

    // Must agree with the tag from BinaryTypeOf, which tells a reader what details to expect. A
    // list of records named Pet is described as Pet[].
    void PutTypeDetails(const Type& type) {
        switch (BinaryTypeOf(type)) {
            case BinaryType::String: return;
            case BinaryType::Primitive: return Put(PrimitiveOf(type.kind));
            case BinaryType::PrimitiveArray: return Put(PrimitiveOf(type.element->kind));
            case BinaryType::Class:
                PutText(type.kind == Kind::List ? type.element->WithoutOptional().name + "[]" : type.name);
                return Put(kLibraryId);
        }
    }

    void PutMemberList(const Type& type) {
        if (type.kind == Kind::Enum) {
            Put(1);
            PutText(kEnumMember);
            return Put(BinaryType::Primitive, PrimitiveType::Int32);
        }
        Put(static_cast<int>(type.fields.size()));
        // Names, tags and details are three separate runs in the same field order, so these loops
        // cannot be merged. An optional is described as its element; only the value shows that it
        // is empty.
        for (const auto& field : type.fields) PutText(field.name);
        for (const auto& field : type.fields) Put(BinaryTypeOf(field.type->WithoutOptional()));
        for (const auto& field : type.fields) PutTypeDetails(field.type->WithoutOptional());
    }

    // The first object of a class describes the class; later ones point to that description.
    void WriteClass(const Object& object) {
        const Type& type = *object.type;
        // Keyed by address, which works because TypeOf keeps one static Type per C++ type. The
        // stored id is negative if the first object was written in place.
        if (const auto [first, isFirst] = m_FirstOfClass.try_emplace(&type, object.id); !isFirst) {
            Put(RecordType::ClassWithId, object.id, first->second);
        } else {
            Put(RecordType::ClassWithMembersAndTypes, object.id);
            PutText(type.name);
            PutMemberList(type);
            Put(kLibraryId);
        }
        if (type.kind == Kind::Enum) return Put(Schema::GetInt(object.data));
        for (const auto& field : type.fields) WriteMember(*field.type, field.In(object.data));
    }

    void WriteArray(const Object& object) {
        const Type& element = *object.type->element;
        const int length = static_cast<int>(object.type->size(object.data));
        if (const PrimitiveType primitive = PrimitiveOf(element.kind); primitive != PrimitiveType::None) {
            Put(RecordType::ArraySinglePrimitive, object.id, length, primitive);
        } else {
            Put(RecordType::BinaryArray, object.id, ArrayShape::Single, /*rank*/ 1, length, BinaryType::Class);
            PutTypeDetails(element.WithoutOptional());
        }

        // A vector<bool> has no element pointers, so its flags are read one by one.
        if (element.kind == Kind::Bool) {
            for (const bool flag : *static_cast<const std::vector<bool>*>(object.data)) Put(flag);
        } else if (element.kind == Kind::Int || element.kind == Kind::Float) {
            // The elements are contiguous and four bytes wide: three of them make one block of 12
            // bytes.
            PutBytes(object.type->At(object.data, 0), length * sizeof(int));
        } else {
            for (int i = 0; i < length; ++i) WriteMember(element, object.type->At(object.data, i));
        }
    }

    void WriteMember(const Type& type, const void* data) {
        switch (type.kind) {
            case Kind::Bool:
            case Kind::Int:
            case Kind::Float: return PutBytes(data, SizeOf(PrimitiveOf(type.kind)));
            // The kind shares the number with the ticks, so the mask clears its bits first.
            case Kind::Date: return Put((static_cast<const DateTime*>(data)->ticks & kDateTicksMask) | kDateKindUtc);
            case Kind::String:
                // Equal strings are not shared; a repeated one is written in full under a new id.
                Put(RecordType::BinaryObjectString, m_NextId++);
                return PutText(*static_cast<const std::string*>(data));
            case Kind::Optional:
                return type.size(data) ? WriteMember(*type.element, type.At(data, 0)) : Put(RecordType::ObjectNull);
            case Kind::Enum:
            case Kind::Record:
            case Kind::List:
                // An object that nothing refers to takes a negative id.
                if (type.isValue) return WriteClass({&type, data, -m_NextId++});
                // The queued id and the reference must match, so the counter moves on only after
                // both have used it. If a root's first members are a string and a list, the string
                // takes 3 and the list 4, and the array written later carries 4.
                m_Waiting.push_back({&type, data, m_NextId});
                return Put(RecordType::MemberReference, m_NextId++);
        }
    }

    std::string m_Bytes;
    std::deque<Object> m_Waiting;  // referred to, not yet written
    std::unordered_map<const Type*, int> m_FirstOfClass;
    int m_NextId = kLibraryId + 1;
};

}  // namespace

// The type must describe the record exactly, since fields are reached by offset through untyped
// pointers.
std::string Write(const Type& type, const void* record) { return Writer().WriteStream(type, record); }

}  // namespace Nrbf
