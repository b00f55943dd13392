/*
 * Turns the bytes of one message into a Message in a single forward pass, recursing where an
 * object is written inline in another. ParseMessage creates a Parser, whose Run reads the header
 * and then dispatches on each record's type byte until the message end. ReadObject and
 * ReadValueRecord call each other through the class and array readers, all sharing one read
 * position, one value count and one table of class metadata. References may point forward, so they
 * are collected during the pass and checked at the end. Failures travel as an exception and leave
 * ParseMessage as text.
 */
#include "platform/serialization/nrbf_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "platform/serialization/utf8.h"

namespace pw::nrbf {
namespace {

// Raw copies stream bytes straight into integers and floats, which gives the right values because
// the format stores them low byte first, as the host does.
static_assert(std::endian::native == std::endian::little,
              "the reader assumes a little-endian host");

// Thrown inside the parser only; ParseMessage turns it into the error text.
struct Failure {
    // Becomes the N of "at byte N" in the error text, counted from the start of the input.
    std::size_t offset;
    std::string reason;
};

// What a value record may be, judged by the declared type of its slot.
enum class Slot { Any, String, Class, Array };

// A null type means the class record carried no types, so its slots take whatever record comes.
// Primitive also lands on Any, but callers read primitive slots raw before a Slot matters.
Slot SlotFor(const MemberType* type) {
    if (!type) return Slot::Any;
    switch (type->binary) {
        case BinaryType::String:
            return Slot::String;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return Slot::Class;
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
        case BinaryType::PrimitiveArray:
            return Slot::Array;
        default:
            return Slot::Any;
    }
}

// The least number of bytes one raw primitive of the type takes.
std::size_t MinPrimitiveSize(PrimitiveType type) {
    // Used to bound an array's element count before memory is reserved. The default of 1 covers
    // Boolean, Byte and SByte, a one-byte Char, and a Decimal, whose text has a length prefix of
    // at least one byte.
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 1;
    }
}

// Good for one message: Run moves the result out, and the position and tables are not reset. The
// input is viewed, not copied, so it must outlive the parser.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : bytes_(bytes), limits_(limits) {}

    // Reads top-level records until type 11 ends the message. Values that make sense only inside
    // an object, such as references (9) and nulls (10, 13, 14), are rejected here.
    Message Run() {
        ReadHeader();
        for (;;) {
            // Tested ahead of U8 so that a message cut off between records gets this reason and
            // not the general one from Need.
            if (pos_ == bytes_.size()) Fail("unexpected end of data: no message end");
            const std::size_t start = pos_;
            const std::uint8_t type = U8();
            switch (type) {
                case 12:
                    ReadLibrary();
                    break;
                case 11:
                    Finish();
                    // The explicit move matters because message_ is a member; returning it plainly
                    // would copy the whole object table.
                    return std::move(message_);
                case 1:
                case 2:
                case 3:
                case 4:
                case 5:
                case 6:
                case 7:
                case 15:
                case 16:
                case 17:
                    ReadObject(type, 0);
                    break;
                default:
                    FailRecord(start, type, "at the top level");
            }
        }
    }

private:
    // Reports the current position, which after a completed read lies behind the bytes just
    // consumed. FailAt is for errors that should point back at the start of a record or field.
    [[noreturn]] void Fail(std::string reason) const { throw Failure{pos_, std::move(reason)}; }
    [[noreturn]] void FailAt(std::size_t offset, std::string reason) const {
        throw Failure{offset, std::move(reason)};
    }

    // Picks the reason for a record that cannot stand here: 21 and 22 are known but unsupported, a
    // byte without a name is unknown, and the rest are valid records in the wrong place.
    [[noreturn]] void FailRecord(std::size_t start, std::uint8_t type, std::string_view where) {
        if (type == 21 || type == 22) {
            FailAt(start, std::string(RecordTypeName(type)) + " records are not supported");
        }
        if (RecordTypeName(type) == "unknown") {
            FailAt(start, "unknown record type " + std::to_string(type));
        }
        FailAt(start,
               "unexpected " + std::string(RecordTypeName(type)) + " record " + std::string(where));
    }

    // Cannot wrap, because pos_ is advanced only after the bytes it passes are known to exist.
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    // Compares against what is left instead of adding n to pos_, so a huge n cannot overflow the
    // sum.
    void Need(std::size_t n) const {
        if (Remaining() < n) Fail("unexpected end of data");
    }

    std::uint8_t U8() {
        Need(1);
        return bytes_[pos_++];
    }

    template <class T>
    T Raw() {
        // Values in the stream have no alignment, so they are copied with memcpy and not read
        // through a cast pointer.
        Need(sizeof(T));
        T value;
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }

    std::int32_t I32() { return Raw<std::int32_t>(); }

    // A count that must not be negative.
    std::size_t Count(std::string_view what) {
        const std::int32_t n = I32();
        // The sign is tested before the cast; as a size_t, -1 would become an enormous count.
        if (n < 0) Fail(std::string(what) + " is negative (" + std::to_string(n) + ")");
        return static_cast<std::size_t>(n);
    }

    // The 7-bit encoded length of a string: up to five bytes, at most 2^31 - 1.
    std::size_t Length7Bit() {
        // Each byte gives seven bits, lowest group first, and its top bit says that another
        // follows. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
        std::uint32_t result = 0;
        for (int i = 0; i < 5; ++i) {
            const std::uint8_t b = U8();
            // Four bytes already supply 28 bits, so the fifth may add three more, which caps the
            // length at 2^31 - 1. The test also rejects a continuation bit in the fifth byte.
            if (i == 4 && b > 0x07) Fail("string length prefix out of range");
            result |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) return result;
        }
        return result;  // not reached: the fifth byte has no continuation bit
    }

    std::string String() {
        const std::size_t start = pos_;
        // Nearly every string is shorter than 128 bytes: a one-byte prefix.
        std::size_t length = 0;
        // At the end of data this test fails without touching a byte, and Length7Bit then reports
        // the missing prefix.
        if (pos_ < bytes_.size() && bytes_[pos_] < 0x80) {
            length = bytes_[pos_++];
        } else {
            length = Length7Bit();
        }
        // Checked before the view is formed and before the copy is allocated, so a false length
        // costs no memory.
        if (length > Remaining()) {
            Fail("string of " + std::to_string(length) + " bytes runs past the end of data");
        }
        std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        // The error points at the length prefix, not at the first bad byte of the text.
        if (!IsValidUtf8(text)) FailAt(start, "string is not valid UTF-8");
        pos_ += length;
        return std::string(text);
    }

    // The check comes before the cast, so type bytes for Null, String and the gap at 4 do not
    // reach ReadPrimitive from the stream.
    PrimitiveType PrimitiveTypeByte() {
        const std::uint8_t t = U8();
        if (!IsValuePrimitiveType(t)) Fail("invalid primitive type " + std::to_string(t));
        return static_cast<PrimitiveType>(t);
    }

    BinaryType BinaryTypeByte() {
        const std::uint8_t t = U8();
        // 7 is PrimitiveArray, the highest enumerator, and the values from 0 up to it have no
        // gaps.
        if (t > 7) Fail("invalid binary type " + std::to_string(t));
        return static_cast<BinaryType>(t);
    }

    // The extra information that follows the binary types of members or array elements.
    void AdditionalInfo(MemberType& type) {
        // The types under default have no extra bytes in the stream. Consuming anything for them
        // would shift the reading of all that follows.
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = PrimitiveTypeByte();
                break;
            case BinaryType::SystemClass:
                type.className = String();
                break;
            case BinaryType::Class:
                type.className = String();
                type.libraryId = I32();
                break;
            default:
                break;
        }
    }

    // Reads a raw value without a record type byte. The C++ type given to Raw selects the
    // alternative held in Primitive::Storage, so it must agree with how the value is later
    // fetched.
    Primitive ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: {
                const std::uint8_t b = U8();
                // A byte above 1 is refused and not taken as true; pos_ - 1 points back at it,
                // since U8 has already moved on.
                if (b > 1) {
                    FailAt(pos_ - 1, "boolean byte " + std::to_string(b) + " is neither 0 nor 1");
                }
                return {type, b == 1};
            }
            case PrimitiveType::Byte:
                return {type, Raw<std::uint8_t>()};
            case PrimitiveType::SByte:
                return {type, Raw<std::int8_t>()};
            case PrimitiveType::Int16:
                return {type, Raw<std::int16_t>()};
            case PrimitiveType::UInt16:
                return {type, Raw<std::uint16_t>()};
            case PrimitiveType::Int32:
                return {type, Raw<std::int32_t>()};
            case PrimitiveType::UInt32:
                return {type, Raw<std::uint32_t>()};
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
                return {type, Raw<std::int64_t>()};
            case PrimitiveType::UInt64:
            case PrimitiveType::DateTime:
                return {type, Raw<std::uint64_t>()};
            case PrimitiveType::Single:
                return {type, Raw<float>()};
            case PrimitiveType::Double:
                return {type, Raw<double>()};
            // A decimal is written as a length-prefixed string. Its text is kept as it stands,
            // without a check that it reads as a number.
            case PrimitiveType::Decimal:
                return Primitive::Decimal(String());
            case PrimitiveType::Char: {
                const std::size_t start = pos_;
                const std::uint8_t lead = U8();
                // 80 to BF are continuation bytes, C0 and C1 could only begin overlong forms, and
                // leads above F4 would exceed U+10FFFF.
                if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4) {
                    FailAt(start, "char is not valid UTF-8");
                }
                // The lead byte alone fixes the length. The euro sign, E2 82 AC, has a lead
                // between E0 and EF and so takes three bytes, giving U+20AC.
                const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                // Steps back to the lead byte so that Need and the view cover the whole character.
                // It also makes a decoding error report where the character starts.
                pos_ = start;
                Need(size);
                std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), size);
                char32_t code = 0;
                if (!DecodeUtf8Char(text, code)) Fail("char is not valid UTF-8");
                pos_ += size;
                return {type, code};
            }
            case PrimitiveType::Null:
            case PrimitiveType::String:
                break;
        }
        Fail("invalid primitive type " + std::to_string(static_cast<int>(type)));
    }

    void CountValues(std::size_t n) {
        // values_ does not exceed the limit, so the subtraction cannot wrap, while values_ + n
        // might. With a limit of 100 and 97 counted, 3 more pass and 4 fail.
        if (n > limits_.maxValues - values_) {
            Fail("more than " + std::to_string(limits_.maxValues) + " values in the message");
        }
        values_ += n;
    }

    // Consumes 17 bytes: the type byte and four 32-bit integers. It must run first, since the
    // record loop does not accept type 0.
    void ReadHeader() {
        if (bytes_.empty()) Fail("empty data");
        const std::uint8_t type = U8();
        if (type != 0) {
            FailAt(0, "not a serialization stream: first record is " +
                          std::string(RecordTypeName(type)) + " (" + std::to_string(type) + ")");
        }
        message_.rootId = I32();
        message_.headerId = I32();
        const std::int32_t major = I32();
        const std::int32_t minor = I32();
        if (major != 1 || minor != 0) {
            // Major and minor take four bytes each, so pos_ - 8 is where the major version begins,
            // byte 9.
            FailAt(pos_ - 8, "unsupported format version " + std::to_string(major) + "." +
                                 std::to_string(minor));
        }
    }

    // Called with the type byte already consumed, so a duplicate is reported at the id field.
    // Class records look their library up here, which means it has to be read before them.
    void ReadLibrary() {
        const std::size_t start = pos_;
        const std::int32_t id = I32();
        std::string name = String();
        if (!message_.libraries.Insert(id, std::move(name))) {
            FailAt(start, "library id " + std::to_string(id) + " defined twice");
        }
    }

    // Called once an object has been read completely, so inline objects enter the table before the
    // one that holds them. An id used twice is reported at the type byte of the object that
    // finishes second.
    void Store(std::size_t start, std::int32_t id, Object&& object) {
        if (!message_.objects.Insert(id, std::move(object))) {
            FailAt(start, "object id " + std::to_string(id) + " defined twice");
        }
    }

    // Reads the record after its type byte, stores the object and answers its reference.
    ObjectRef ReadObject(std::uint8_t type, int depth) {
        // Top-level objects have depth 0 and each inline level adds one. With the default of 64,
        // depth 64 is still read and 65 is refused, which bounds the use of the call stack.
        if (depth > limits_.maxDepth) Fail("objects nested too deeply");
        // The caller has consumed the type byte, so the record began one byte earlier.
        const std::size_t start = pos_ - 1;
        switch (type) {
            case 6: {
                const std::int32_t id = I32();
                Store(start, id, StringObject{String()});
                return {id};
            }
            case 1:
                return ReadClassWithId(start, depth);
            case 2:
            case 3:
            case 4:
            case 5:
                return ReadClass(start, type, depth);
            case 7:
                return ReadBinaryArray(start, depth);
            case 15:
                return ReadArraySinglePrimitive(start);
            case 16:
            case 17:
                return ReadArraySingle(start, type, depth);
            default:
                FailRecord(start, type, "where an object was expected");
        }
    }

    // Reads the fields in stream order: id, name, member names, then types if the record has them,
    // then the library id if it is not a system class, and last the values.
    ObjectRef ReadClass(std::size_t start, std::uint8_t type, int depth) {
        const bool system = type == 2 || type == 4;
        const bool typed = type == 4 || type == 5;
        auto info = std::make_shared<ClassInfo>();
        const std::int32_t id = I32();
        info->name = String();
        const std::size_t count = Count("member count");
        // Each member name needs at least its length byte, so a larger count cannot be genuine.
        // This keeps the reserve and resize below in proportion to the input.
        if (count > Remaining())
            Fail("member count " + std::to_string(count) + " runs past the end of data");
        CountValues(count);
        info->memberNames.reserve(count);
        for (std::size_t i = 0; i < count; ++i) info->memberNames.push_back(String());
        if (count > 1) CheckUniqueNames(*info);
        if (typed) {
            info->memberTypes.resize(count);
            // Two passes, because the stream lists all the type bytes first and the extra
            // information after them. An Int32 member followed by a String member is 00 01 08:
            // Primitive, String, then Int32 for the first.
            for (auto& member : info->memberTypes) member.binary = BinaryTypeByte();
            for (auto& member : info->memberTypes) AdditionalInfo(member);
        }
        if (!system) {
            const std::int32_t library = I32();
            // At this point the table holds just the libraries read so far, so a library that
            // comes later in the message does not count.
            if (!message_.libraries.contains(library)) {
                Fail("class " + info->name + " names unknown library id " +
                     std::to_string(library));
            }
            info->libraryId = library;
        }
        // Registered before the members: an object of the class may nest one of its own.
        classInfos_.Insert(id, std::shared_ptr<const ClassInfo>(info));
        // info is empty after the move, so the metadata is reached through object.info from here
        // on.
        ClassObject object{std::move(info), {}};
        ReadMembers(*object.info, object.values, depth);
        Store(start, id, std::move(object));
        return {id};
    }

    // Reads an object that borrows the metadata of an earlier one. Since it registers its own id
    // too, metadataId may name another ClassWithId record as well as a full class record.
    ObjectRef ReadClassWithId(std::size_t start, int depth) {
        const std::int32_t id = I32();
        const std::int32_t metadataId = I32();
        const auto* found = classInfos_.Find(metadataId);
        if (!found) {
            Fail("class metadata of object " + std::to_string(metadataId) + " not seen before");
        }
        // Copies the shared pointer out of the table, because the Insert below may reallocate the
        // entries and leave found dangling.
        std::shared_ptr<const ClassInfo> info = *found;
        // Counted again for each object, although the names are shared, because each one stores
        // its own values.
        CountValues(info->memberNames.size());
        // The result can be ignored: a repeated id keeps the first metadata here, and Store
        // rejects the message when the second object with that id is complete.
        classInfos_.Insert(id, std::shared_ptr<const ClassInfo>(info));
        ClassObject object{std::move(info), {}};
        ReadMembers(*object.info, object.values, depth);
        Store(start, id, std::move(object));
        return {id};
    }

    void CheckUniqueNames(const ClassInfo& info) {
        const auto& names = info.memberNames;
        auto fail = [&](const std::string& name) {
            Fail("class " + info.name + " has member " + name + " twice");
        };
        // Small classes avoid the allocation and sort used below. For names of lengths 2, 4 and 2,
        // the first two just set bits 2 and 4, and the third is compared with both.
        if (names.size() <= 32) {
            // Names of different lengths never clash; compare only when a length repeats.
            std::uint64_t lengths = 0;
            for (std::size_t i = 0; i < names.size(); ++i) {
                const std::size_t size = names[i].size();
                // Lengths of 64 and more have no bit in the mask, and shifting by them would be
                // undefined, so such names go straight to the comparison.
                if (size < 64 && !(lengths & (std::uint64_t{1} << size))) {
                    lengths |= std::uint64_t{1} << size;
                    continue;
                }
                for (std::size_t j = 0; j < i; ++j) {
                    if (names[j] == names[i]) fail(names[i]);
                }
            }
            return;
        }
        // Sorting brings equal names together, so one pass over neighbours finds a duplicate. The
        // views point into info's strings, which keeps the original order intact for the values.
        std::vector<std::string_view> sorted(names.begin(), names.end());
        std::sort(sorted.begin(), sorted.end());
        auto dup = std::adjacent_find(sorted.begin(), sorted.end());
        if (dup != sorted.end()) fail(std::string(*dup));
    }

    // Fills one value per member, in member order. nulls carries the rest of a null run from one
    // turn to the next, and no bytes are read for the members it covers.
    void ReadMembers(const ClassInfo& info, std::vector<Value>& values, int depth) {
        const std::size_t count = info.memberNames.size();
        const bool typed = !info.memberTypes.empty();
        values.reserve(count);
        std::size_t nulls = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const MemberType* type = typed ? &info.memberTypes[i] : nullptr;
            if (type && type->binary == BinaryType::Primitive) {
                // Primitive members are written raw and cannot be null, so a run that is still
                // open here does not fit the class.
                if (nulls) Fail("null run covers primitive member " + info.memberNames[i]);
                values.emplace_back(ReadPrimitive(type->primitive));
            } else if (nulls) {
                values.emplace_back(Null{});
                --nulls;
            } else {
                values.push_back(ReadValueRecord(SlotFor(type), depth, nulls));
            }
        }
        if (nulls) Fail("null run goes past the last member of " + info.name);
    }

    // Elements that are records (not raw primitives), with null runs.
    void ReadRecordElements(std::size_t count, Slot slot, std::vector<Value>& elements, int depth) {
        // A count above the bytes left is not an error here, since one five-byte record can stand
        // for thousands of nulls. Reserving the smaller number avoids a large allocation for a
        // short input; the vector grows if needed.
        elements.reserve(std::min(count, Remaining()));
        std::size_t nulls = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (nulls) {
                elements.emplace_back(Null{});
                --nulls;
            } else {
                elements.push_back(ReadValueRecord(slot, depth, nulls));
            }
        }
        if (nulls) Fail("null run goes past the last array element");
    }

    // One member or element written as a record. A null run answers its first null and
    // leaves the count of the further nulls in `nulls`.
    Value ReadValueRecord(Slot slot, int depth, std::size_t& nulls) {
        // Repeats only after a library record, which yields no value of its own; the other
        // branches return or fail.
        for (;;) {
            const std::size_t start = pos_;
            const std::uint8_t type = U8();
            Slot needs = Slot::Any;
            switch (type) {
                case 12:
                    ReadLibrary();
                    continue;  // a library may precede its first class
                case 10:
                    return Null{};
                case 13:
                case 14: {
                    // Type 13 stores its count in one byte, type 14 in four. A run of 3 returns
                    // one null here and leaves 2 for the caller's next slots.
                    const std::size_t count = type == 13 ? U8() : Count("null count");
                    if (count == 0) FailAt(start, "empty null run");
                    nulls = count - 1;
                    return Null{};
                }
                case 9: {
                    const std::int32_t id = I32();
                    // The target may come later in the message, so it is noted with its position
                    // and looked up in Finish.
                    references_.push_back({start, id});
                    return ObjectRef{id};
                }
                case 8:
                    // A primitive with its own type byte fits just the slots that accept anything,
                    // such as Object members and members without declared types.
                    if (slot != Slot::Any) FailMismatch(start, type);
                    return ReadPrimitive(PrimitiveTypeByte());
                case 6:
                    needs = Slot::String;
                    break;
                case 1:
                case 2:
                case 3:
                case 4:
                case 5:
                    needs = Slot::Class;
                    break;
                case 7:
                case 15:
                case 16:
                case 17:
                    needs = Slot::Array;
                    break;
                default:
                    FailRecord(start, type, "inside an object");
            }
            // Nulls and references have returned by now, so this compares the kind of an inline
            // object with the declared kind of its slot.
            if (slot != Slot::Any && slot != needs) FailMismatch(start, type);
            return ReadObject(type, depth + 1);
        }
    }

    [[noreturn]] void FailMismatch(std::size_t start, std::uint8_t type) const {
        FailAt(start, std::string(RecordTypeName(type)) +
                          " record where the declared member type does not allow it");
    }

    void ReadPrimitiveElements(std::size_t count, PrimitiveType type, std::vector<Value>& out) {
        // Divides instead of multiplying, so a large count cannot overflow. With 10 bytes left, 10
        // / 4 = 2 Int32 values fit and a count of 3 is refused before the reserve.
        if (count > Remaining() / MinPrimitiveSize(type)) {
            Fail("array of " + std::to_string(count) + " " + std::string(PrimitiveTypeName(type)) +
                 " runs past the end of data");
        }
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) out.emplace_back(ReadPrimitive(type));
    }

    ObjectRef ReadArraySinglePrimitive(std::size_t start) {
        const std::int32_t id = I32();
        const std::size_t length = Count("array length");
        ArrayObject array;
        // The cast back loses nothing, because Count took the length from a non-negative 32-bit
        // integer.
        array.lengths = {static_cast<std::int32_t>(length)};
        array.elementType.binary = BinaryType::Primitive;
        array.elementType.primitive = PrimitiveTypeByte();
        CountValues(length);
        ReadPrimitiveElements(length, array.elementType.primitive, array.elements);
        Store(start, id, std::move(array));
        return {id};
    }

    // Type 17 admits strings, nulls and references as elements; type 16 admits any value record,
    // including primitives with their own type.
    ObjectRef ReadArraySingle(std::size_t start, std::uint8_t type, int depth) {
        const std::int32_t id = I32();
        const std::size_t length = Count("array length");
        ArrayObject array;
        array.lengths = {static_cast<std::int32_t>(length)};
        array.elementType.binary = type == 17 ? BinaryType::String : BinaryType::Object;
        CountValues(length);
        ReadRecordElements(length, type == 17 ? Slot::String : Slot::Any, array.elements, depth);
        Store(start, id, std::move(array));
        return {id};
    }

    // Handles the general array form. Lengths, lower bounds and element type all precede the
    // elements, which follow as one flat run whatever the rank.
    ObjectRef ReadBinaryArray(std::size_t start, int depth) {
        const std::int32_t id = I32();
        const std::uint8_t kind = U8();
        if (kind > 5) Fail("invalid array type " + std::to_string(kind));
        ArrayObject array;
        array.arrayType = static_cast<BinaryArrayType>(kind);
        const std::size_t rank = Count("array rank");
        if (rank < 1 || rank > 32) Fail("array rank " + std::to_string(rank) + " out of range");
        // The product of the lengths, so 2, 3 and 4 give 24 elements. A zero length makes it 0,
        // even after an earlier dimension has saturated it.
        std::size_t total = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            const std::size_t length = Count("array length");
            array.lengths.push_back(static_cast<std::int32_t>(length));
            // Saturate: the value limit rejects anything this large anyway.
            total = (length != 0 && total > limits_.maxValues / length) ? limits_.maxValues + 1
                                                                        : total * length;
        }
        const bool offset = array.arrayType == BinaryArrayType::SingleOffset ||
                            array.arrayType == BinaryArrayType::JaggedOffset ||
                            array.arrayType == BinaryArrayType::RectangularOffset;
        if (offset) {
            // Lower bounds are read with I32 and not Count because they may be negative. Skipping
            // them for these kinds would make the element type be read from the wrong bytes.
            for (std::size_t i = 0; i < rank; ++i) array.lowerBounds.push_back(I32());
        }
        array.elementType.binary = BinaryTypeByte();
        AdditionalInfo(array.elementType);
        // This is where a saturated total is refused, before any element is read or space
        // reserved.
        CountValues(total);
        // Primitive elements follow as raw values, while other elements each begin with a record
        // type byte, so the two need different readers.
        if (array.elementType.binary == BinaryType::Primitive) {
            ReadPrimitiveElements(total, array.elementType.primitive, array.elements);
        } else {
            ReadRecordElements(total, SlotFor(&array.elementType), array.elements, depth);
        }
        Store(start, id, std::move(array));
        return {id};
    }

    // Makes the checks that need the whole message, after the end record's type byte has been
    // consumed.
    void Finish() {
        if (pos_ != bytes_.size()) {
            Fail(std::to_string(Remaining()) + " bytes after the message end");
        }
        if (!message_.objects.contains(message_.rootId)) {
            // Byte 1 is where the root id stands in the header, right after the type byte.
            FailAt(1, "root object " + std::to_string(message_.rootId) + " is missing");
        }
        for (const auto& [offset, id] : references_) {
            if (!message_.objects.contains(id)) {
                FailAt(offset, "reference to missing object " + std::to_string(id));
            }
        }
    }

    std::span<const std::uint8_t> bytes_;
    ReadLimits limits_;
    std::size_t pos_ = 0;
    // Members and elements counted so far across the whole message, kept at or below
    // limits_.maxValues by CountValues.
    std::size_t values_ = 0;
    Message message_;
    // Keyed by object id. Kept apart from message_.objects because metadata is needed while its
    // first object is still being read and not yet stored.
    IdTable<std::shared_ptr<const ClassInfo>> classInfos_;
    // The position of each reference record and the id it names, in stream order, so Finish
    // reports the earliest unresolved one.
    std::vector<std::pair<std::size_t, std::int32_t>> references_;
};

}  // namespace

// The returned message owns copies of its strings and values, so the input bytes may be released
// after the call.
ParseResult ParseMessage(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    try {
        return {Parser(bytes, limits).Run(), {}};
    } catch (const Failure& failure) {
        return {std::nullopt, "at byte " + std::to_string(failure.offset) + ": " + failure.reason};
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like a malformed message, but without a byte position.
        return {std::nullopt, "out of memory"};
    }
}

}  // namespace pw::nrbf
