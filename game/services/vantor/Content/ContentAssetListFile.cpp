/*
 * Converts the asset list to and from a binary record stream. Encode sends one fixed sequence of
 * records through Writer. Decode works in two passes: Reader first turns the stream into a tree of
 * Value nodes and files the objects by id, then resolve, member and asset walk that tree from the
 * root object. The walk has to wait for the end of the stream, because items refer to file arrays
 * that are stored after them. Malformed input is thrown by Reader::fail and becomes false with a
 * message in Decode.
 */
#include "game/services/vantor/Content/ContentAssetListFile.h"

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

namespace vantor::Content {
namespace {

// Record kinds of the format.
enum Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    // The run length is one byte here and four bytes in ObjectNullMultiple. Both kinds are
    // understood only inside elements(); anywhere else record() refuses them.
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member's type is described.
enum BinaryType : std::uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4, ObjectArray = 5,
                                 StringArray = 6, PrimitiveArray = 7 };

// These numbers are part of the stream. Null and PrimitiveString have no case in primitive() or
// primitiveSize(), so a file using them is refused.
enum PrimitiveType : std::uint8_t { Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8,
                                    Int64 = 9, SByte = 10, Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14,
                                    UInt32 = 15, UInt64 = 16, Null = 17, PrimitiveString = 18 };

// Encode writes this name twice, in the library record and inside the list's class name. Decode
// does not compare it, since ListClassPrefix ends just before it.
constexpr const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Limits that keep a damaged file from asking for more than it holds.
constexpr std::size_t kMaxMembers = 64;
// Bounds the recursion of record(). Files from Encode stay far below it: the item array is at
// depth 0, an asset at 1 and the asset's texts and type at 2.
constexpr std::size_t kMaxDepth = 16;
// An asset takes five ids, or six with a file, so this is room for about 174,000 assets with
// files.
constexpr std::size_t kMaxObjects = 1u << 20;

// ---- writing ----

class Writer {
public:
    void byte(std::uint8_t v) { out.push_back(v); }
    // The bytes go out in the host's order and Reader::fixed takes them back the same way; the
    // format is little-endian, so both count on a little-endian host.
    void i32(std::int32_t v) { raw(&v, 4); }
    void i64(std::int64_t v) { raw(&v, 8); }
    // The length goes first in groups of seven bits, lowest group first, with the high bit set
    // while more follow. A length of 300 becomes AC 02: 300 & 7F is 2C, plus the 80 flag, then 300
    // >> 7 is 2. The do loop makes an empty text still write its single 0 byte.
    void text(const std::string& s) {
        std::size_t n = s.size();
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            if (n) b |= 0x80;
            byte(b);
        } while (n);
        raw(s.data(), s.size());
    }
    void raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    }
    std::vector<std::uint8_t> out;
};

// Writes the part that shape() reads back first. The caller must then write one type byte per
// member, the extra type details, and for a non-system class the library id.
void classInfo(Writer& w, std::int32_t id, const std::string& name, const std::vector<std::string>& members) {
    w.i32(id);
    w.text(name);
    w.i32(static_cast<std::int32_t>(members.size()));
    for (const std::string& m : members) w.text(m);
}

// ---- reading ----

struct ClassShape {
    std::string name;
    std::vector<std::string> members;
    std::vector<std::uint8_t> types;       // BinaryType per member
    std::vector<std::uint8_t> primitives;  // PrimitiveType per member (Primitive, PrimitiveArray)
    bool typed = false;
};

struct Value;
using ValuePtr = std::shared_ptr<Value>;

// One node of the parsed tree; kind tells which other fields carry meaning. Nothing stands for
// null and also for a library record, which has no value of its own. For Bytes, number holds the
// element's PrimitiveType.
struct Value {
    enum Kind { Nothing, Number, Text, Reference, Instance, Bytes, List } kind = Nothing;
    std::int64_t number = 0;
    std::string text;
    std::int32_t reference = 0;
    // Shared by the instances built from one class description, so later records need only name an
    // earlier instance.
    std::shared_ptr<const ClassShape> shape;
    std::vector<ValuePtr> items;  // members of an instance, elements of a list
    std::vector<std::uint8_t> bytes;
};

// A cursor over the bytes that checks the remaining length before it reads. It holds a reference
// to the vector, which must outlive it. After stream() returns, objects and root are what the
// decoding goes on with.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& b) : data(b) {}

    std::uint8_t byte() {
        need(1);
        return data[at++];
    }
    std::int32_t i32() { return fixed<std::int32_t>(); }
    std::int64_t i64() { return fixed<std::int64_t>(); }
    std::int32_t count() {
        const std::int32_t n = i32();
        if (n < 0) fail("a negative count");
        return n;
    }
    std::string text() {
        std::size_t n = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts 0, 7, 14, 21 and 28 are allowed, so a length has at most five bytes and the
            // shift stays below 32.
            if (shift > 28) fail("a text length that does not end");
            const std::uint8_t b = byte();
            n |= static_cast<std::size_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        // Checked before the string is built, so a false length cannot cause a large allocation.
        need(n);
        std::string s(reinterpret_cast<const char*>(data.data() + at), n);
        at += n;
        return s;
    }
    void need(std::size_t n) const {
        // Compared with the bytes left rather than as at + n, which could wrap for a huge n. The
        // cursor never passes the end, so the subtraction cannot go below zero.
        if (n > data.size() - at) fail("the file ends too early");
    }
    [[noreturn]] static void fail(const std::string& why) { throw std::runtime_error(why); }
    bool atEnd() const { return at == data.size(); }

    // A whole stream: records up to the end-of-message record.
    void stream() {
        if (byte() != SerializedStreamHeader) fail("no stream header");
        // The header holds the root object's id, a header id that is read over, and the major and
        // minor version, which must be 1 and 0.
        root = i32();
        i32();
        if (i32() != 1 || i32() != 0) fail("an unknown format version");
        while (true) {
            const std::uint8_t kind = byte();
            if (kind == MessageEnd) return;
            // Top-level records matter for their side effect: keep() files the objects by id, and
            // the returned node is not needed.
            ValuePtr v = record(kind, 0);
            (void)v;
        }
    }

    std::map<std::int32_t, ValuePtr> objects;
    std::int32_t root = 0;

private:
    template <class T>
    T fixed() {
        need(sizeof(T));
        T v;
        std::memcpy(&v, data.data() + at, sizeof(T));
        at += sizeof(T);
        return v;
    }

    // Ids must be unique, since references and ClassWithId records find their target by id alone.
    void keep(std::int32_t id, const ValuePtr& v) {
        if (objects.size() >= kMaxObjects) fail("too many objects");
        if (!objects.emplace(id, v).second) fail("an object id used twice");
    }

    // Moves the cursor by exactly the type's width, which keeps the rest of the stream aligned.
    // Double and Single come back as raw bits, a Char as its lead byte and a Decimal as 0.
    std::int64_t primitive(std::uint8_t type) {
        switch (type) {
            case Boolean: case Byte: case SByte: return byte();
            case Int16: case UInt16: return fixed<std::int16_t>();
            case Int32: case UInt32: return i32();
            case Int64: case UInt64: case TimeSpan: case DateTime: case Double: return i64();
            case Single: return i32();
            case Char: {
                const std::uint8_t lead = byte();
                // A Char is stored as UTF-8, so the lead byte tells how many bytes follow: 41 has
                // none, C3 has one, E2 has two.
                const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
                for (int i = 0; i < extra; ++i) byte();
                return lead;
            }
            // The format stores a Decimal as length-prefixed text, so reading a text steps over
            // it.
            case Decimal: text(); return 0;
            default: fail("an unknown primitive type");
        }
    }

    // Lists only types of fixed width, because the caller multiplies the width by the element
    // count to find the array's end. Char and Decimal vary in length and are refused.
    std::size_t primitiveSize(std::uint8_t type) {
        switch (type) {
            case Boolean: case Byte: case SByte: return 1;
            case Int16: case UInt16: return 2;
            case Int32: case UInt32: case Single: return 4;
            case Int64: case UInt64: case TimeSpan: case DateTime: case Double: return 8;
            default: fail("an array of an unsupported primitive type");
        }
    }

    std::shared_ptr<ClassShape> shape(bool typed) {
        auto s = std::make_shared<ClassShape>();
        s->typed = typed;
        s->name = text();
        const std::int32_t n = count();
        if (static_cast<std::size_t>(n) > kMaxMembers) fail("too many members");
        for (std::int32_t i = 0; i < n; ++i) s->members.push_back(text());
        if (!typed) return s;
        s->types.resize(s->members.size());
        s->primitives.assign(s->members.size(), 0);
        // The type bytes of all members come first and the extra details follow in a second run,
        // hence two loops.
        for (auto& t : s->types) t = byte();
        for (std::size_t i = 0; i < s->types.size(); ++i) {
            switch (s->types[i]) {
                case Primitive: case PrimitiveArray: s->primitives[i] = byte(); break;
                // Type names and library ids are read only to get past them; asset() judges the
                // values that actually arrive.
                case SystemClass: text(); break;
                case Class: text(); i32(); break;
                case String: case Object: case ObjectArray: case StringArray: break;
                default: fail("an unknown member type");
            }
        }
        return s;
    }

    // Needs a shape with types, which both callers ensure by way of shape(true). One item is added
    // for each member, so items and members share their indexes.
    ValuePtr instance(std::int32_t id, std::shared_ptr<const ClassShape> s, std::size_t depth) {
        auto v = std::make_shared<Value>();
        v->kind = Value::Instance;
        v->shape = s;
        // Filed before the members are read, so a ClassWithId record nested inside can already
        // name this instance.
        keep(id, v);
        for (std::size_t i = 0; i < s->members.size(); ++i) {
            // Primitive members lie in the stream as bare values without a record byte; other
            // members start with one.
            if (s->types[i] == Primitive) {
                auto p = std::make_shared<Value>();
                p->kind = Value::Number;
                p->number = primitive(s->primitives[i]);
                v->items.push_back(p);
            } else {
                v->items.push_back(record(byte(), depth + 1));
            }
        }
        return v;
    }

    // Elements of an object array, with runs of nulls.
    ValuePtr elements(std::int32_t id, std::int32_t length, std::size_t depth) {
        auto v = std::make_shared<Value>();
        v->kind = Value::List;
        keep(id, v);
        // Runs until length elements are there. For a length of 5, one record followed by a null
        // run of 4 fills it. A run of 0 adds nothing but still uses up input, so the loop ends
        // with the data at the latest.
        while (static_cast<std::int32_t>(v->items.size()) < length) {
            const std::uint8_t kind = byte();
            std::int64_t nulls = 0;
            if (kind == ObjectNullMultiple256) nulls = byte();
            else if (kind == ObjectNullMultiple) nulls = count();
            if (kind == ObjectNullMultiple256 || kind == ObjectNullMultiple) {
                // The run must fit the elements still open: with length 5 and 2 items read, 3
                // nulls pass and 4 fail. This is checked before nodes are made for them.
                if (nulls > length - static_cast<std::int64_t>(v->items.size())) fail("too many nulls");
                for (std::int64_t i = 0; i < nulls; ++i) v->items.push_back(std::make_shared<Value>());
                continue;
            }
            v->items.push_back(record(kind, depth + 1));
        }
        return v;
    }

    // The caller has already read the kind byte, because stream() must spot the end record and
    // elements() the null runs. The cursor therefore stands on the record's first field.
    ValuePtr record(std::uint8_t kind, std::size_t depth) {
        if (depth > kMaxDepth) fail("objects nested too deep");
        switch (kind) {
            case ClassWithId: {
                const std::int32_t id = i32();
                // The second id names an earlier instance whose shape is used again; only the
                // member values follow. That instance must come earlier in the stream.
                const auto meta = objects.find(i32());
                if (meta == objects.end() || meta->second->kind != Value::Instance) fail("a class named by an unknown id");
                return instance(id, meta->second->shape, depth);
            }
            case SystemClassWithMembersAndTypes: {
                const std::int32_t id = i32();
                return instance(id, shape(true), depth);
            }
            case ClassWithMembersAndTypes: {
                const std::int32_t id = i32();
                auto s = shape(true);
                i32();  // library
                return instance(id, s, depth);
            }
            // Without member types the widths of the values are unknown, so reading could not go
            // on past this record.
            case SystemClassWithMembers: case ClassWithMembers:
                fail("members without their types");
            case BinaryObjectString: {
                auto v = std::make_shared<Value>();
                v->kind = Value::Text;
                const std::int32_t id = i32();
                v->text = text();
                keep(id, v);
                return v;
            }
            case BinaryArray: {
                const std::int32_t id = i32();
                const std::uint8_t arrayKind = byte();
                if (arrayKind != 0) fail("an array that is not single-dimensional");
                if (i32() != 1) fail("an array of rank other than one");
                const std::int32_t length = count();
                const std::uint8_t type = byte();
                // The element type's name, and for a class its library id, must be stepped over to
                // reach the first element. Elements of a primitive array would have no record
                // bytes, so elements() could not read them.
                if (type == Class) {
                    text();
                    i32();
                } else if (type == SystemClass) {
                    text();
                } else if (type == Primitive || type == PrimitiveArray) {
                    fail("a primitive array written as an object array");
                }
                need(static_cast<std::size_t>(length));  // every element takes a byte at least
                return elements(id, length, depth);
            }
            case MemberPrimitiveTyped: {
                auto v = std::make_shared<Value>();
                v->kind = Value::Number;
                v->number = primitive(byte());
                return v;
            }
            case MemberReference: {
                auto v = std::make_shared<Value>();
                v->kind = Value::Reference;
                // Only the id is noted, as the target may still be ahead in the stream; resolve()
                // looks it up afterwards.
                v->reference = i32();
                return v;
            }
            case ObjectNull:
                return std::make_shared<Value>();
            case BinaryLibrary:
                i32();
                text();
                return std::make_shared<Value>();
            case ArraySinglePrimitive: {
                const std::int32_t id = i32();
                const std::int32_t length = count();
                const std::uint8_t type = byte();
                const std::size_t size = primitiveSize(type);
                need(static_cast<std::size_t>(length) * size);
                auto v = std::make_shared<Value>();
                v->kind = Value::Bytes;
                // Only byte arrays are copied. Others are stepped over, and the type kept in
                // number lets asset() tell them from an empty byte array.
                if (type == Byte) {
                    v->bytes.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                                    data.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(length)));
                }
                at += static_cast<std::size_t>(length) * size;
                v->number = type;
                keep(id, v);
                return v;
            }
            case ArraySingleObject: case ArraySingleString: {
                const std::int32_t id = i32();
                const std::int32_t length = count();
                need(static_cast<std::size_t>(length));
                return elements(id, length, depth);
            }
            default:
                fail("an unknown record kind " + std::to_string(kind));
        }
    }

    const std::vector<std::uint8_t>& data;
    std::size_t at = 0;
};

// Follows member references to the object they name.
const Value& resolve(const Reader& r, const ValuePtr& v, int hops = 0) {
    if (v->kind != Value::Reference) return *v;
    // References are never filed under an id themselves, so one hop reaches the object; the limit
    // bounds the recursion in any case.
    if (hops > 4) Reader::fail("references that go round");
    const auto it = r.objects.find(v->reference);
    if (it == r.objects.end()) Reader::fail("a reference to a missing object");
    return resolve(r, it->second, hops + 1);
}

// Looks members up by name, so their order in the file does not matter. The value must be an
// Instance, as other kinds have no shape; callers check that first.
const ValuePtr& member(const Value& instance, const std::string& name) {
    const auto& names = instance.shape->members;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return instance.items[i];
    Reader::fail("no member " + name + " in " + instance.shape->name);
}

std::int64_t number(const Reader& r, const Value& instance, const std::string& name) {
    const Value& v = resolve(r, member(instance, name));
    if (v.kind != Value::Number) Reader::fail(name + " is not a number");
    return v.number;
}

std::string text(const Reader& r, const Value& instance, const std::string& name) {
    const Value& v = resolve(r, member(instance, name));
    // A null text reads as an empty one, so the two are not told apart after decoding.
    if (v.kind == Value::Nothing) return {};
    if (v.kind != Value::Text) Reader::fail(name + " is not a text");
    return v.text;
}

ContentAsset asset(const Reader& r, const Value& v) {
    if (v.kind != Value::Instance || v.shape->name != ContentAssetListFile::AssetClass) Reader::fail("an item that is not an asset");
    ContentAsset a;
    a.Id = text(r, v, "Id");
    const Value& type = resolve(r, member(v, "Type"));
    if (type.kind == Value::Instance && type.shape->name == ContentAssetListFile::TypeClass) {
        // The enumeration's numbers are stored in the file, so renumbering ContentType would
        // change the meaning of files already written. Values outside 0 to 3, such as 7, become
        // Unknown.
        const std::int64_t t = number(r, type, "value__");
        a.Type = t >= 0 && t <= 3 ? static_cast<Config::ContentType>(t) : Config::ContentType::Unknown;
    } else if (type.kind == Value::Number) {
        a.Type = type.number >= 0 && type.number <= 3 ? static_cast<Config::ContentType>(type.number)
                                                      : Config::ContentType::Unknown;
    } else {
        Reader::fail("Type is not a content type");
    }
    a.FilePath = text(r, v, "FilePath");
    const Value& bytes = resolve(r, member(v, "Bytes"));
    // A null leaves Bytes absent, while an array of length 0 gives a present, empty vector.
    if (bytes.kind == Value::Bytes && bytes.number == Byte) a.Bytes = bytes.bytes;
    else if (bytes.kind != Value::Nothing) Reader::fail("Bytes is not a byte array");
    a.FileTimestamp = number(r, v, "FileTimestamp");
    a.MetaTimestamp = number(r, v, "MetaTimestamp");
    a.TargetUrl = text(r, v, "TargetUrl");
    a.ShowLimit = static_cast<std::int32_t>(number(r, v, "ShowLimit"));
    a.ValidTo = number(r, v, "ValidTo");
    return a;
}

}  // namespace

std::vector<std::uint8_t> ContentAssetListFile::Encode(const std::vector<ContentAsset>& assets) {
    Writer w;
    w.byte(SerializedStreamHeader);
    // Root id 1, header id -1, then version 1.0, in the order stream() expects. Ids 1, 2 and 3 are
    // fixed for the list, the library and the item array.
    w.i32(1);
    w.i32(-1);
    w.i32(1);
    w.i32(0);
    w.byte(BinaryLibrary);
    w.i32(2);
    w.text(kLibrary);
    // The list: its item array, its count and its change counter.
    w.byte(SystemClassWithMembersAndTypes);
    classInfo(w, 1, std::string(ListClassPrefix) + " " + kLibrary + "]]", {"_items", "_size", "_version"});
    // Three type bytes for the three members, then the details: the array's class name with its
    // library, and Int32 for each counter.
    w.byte(Class);
    w.byte(Primitive);
    w.byte(Primitive);
    w.text(std::string(AssetClass) + "[]");
    w.i32(2);
    w.byte(Int32);
    w.byte(Int32);
    w.byte(MemberReference);
    w.i32(3);
    w.i32(static_cast<std::int32_t>(assets.size()));
    // The change counter is given the count as well; Decode does not read it.
    w.i32(static_cast<std::int32_t>(assets.size()));
    // The item array, its elements inline (they are values); their texts and
    // type values inline, their files as references to arrays written after it.
    w.byte(BinaryArray);
    w.i32(3);
    // Array kind 0 is single-dimensional, followed by the rank, the length and the element class
    // with its library id.
    w.byte(0);
    w.i32(1);
    w.i32(static_cast<std::int32_t>(assets.size()));
    w.byte(Class);
    w.text(AssetClass);
    w.i32(2);
    // With a file, the first asset takes id 4, its Id text 5, its type 6, FilePath 7, the file 8
    // and TargetUrl 9, so the next asset starts at 10.
    std::int32_t nextId = 4;
    // 0 means the class has not been described yet; it cannot clash with a real id, as those start
    // at 4.
    std::int32_t assetShape = 0, typeShape = 0;
    // Points into the caller's assets instead of copying the files, which stay unchanged until the
    // loop after the items has written them.
    std::vector<std::pair<std::int32_t, const std::vector<std::uint8_t>*>> files;
    const auto string = [&](const std::string& s) {
        w.byte(BinaryObjectString);
        w.i32(nextId++);
        w.text(s);
    };
    for (const ContentAsset& a : assets) {
        const std::int32_t id = nextId++;
        // The first asset carries the full class description; later ones name its id and give just
        // their values.
        if (!assetShape) {
            assetShape = id;
            w.byte(ClassWithMembersAndTypes);
            classInfo(w, id, AssetClass,
                      {"Id", "Type", "FilePath", "Bytes", "FileTimestamp", "MetaTimestamp", "TargetUrl", "ShowLimit",
                       "ValidTo"});
            for (std::uint8_t t : {String, Class, String, PrimitiveArray, Primitive, Primitive, String, Primitive, Primitive})
                w.byte(t);
            // Details follow in member order for the types that have any: the content type's class
            // and library, Byte for the file, then the four numbers. Texts have none.
            w.text(TypeClass);
            w.i32(2);
            w.byte(Byte);
            w.byte(Int64);
            w.byte(Int64);
            w.byte(Int32);
            w.byte(Int64);
            w.i32(2);
        } else {
            w.byte(ClassWithId);
            w.i32(id);
            w.i32(assetShape);
        }
        // From here the values must keep the order of the member names above, because the reader
        // assigns them by position.
        string(a.Id);
        const std::int32_t typeId = nextId++;
        if (!typeShape) {
            typeShape = typeId;
            w.byte(ClassWithMembersAndTypes);
            classInfo(w, typeId, TypeClass, {"value__"});
            w.byte(Primitive);
            w.byte(Int32);
            w.i32(2);
        } else {
            w.byte(ClassWithId);
            w.i32(typeId);
            w.i32(typeShape);
        }
        w.i32(static_cast<std::int32_t>(a.Type));
        string(a.FilePath);
        // Absent bytes are written as null and empty ones as an array of length 0, so both come
        // back as they were.
        if (a.Bytes) {
            const std::int32_t fileId = nextId++;
            files.emplace_back(fileId, &*a.Bytes);
            w.byte(MemberReference);
            w.i32(fileId);
        } else {
            w.byte(ObjectNull);
        }
        w.i64(a.FileTimestamp);
        w.i64(a.MetaTimestamp);
        string(a.TargetUrl);
        w.i32(a.ShowLimit);
        w.i64(a.ValidTo);
    }
    // The arrays stand at the top level after the item array, under the ids the assets already
    // refer to.
    for (const auto& [id, bytes] : files) {
        w.byte(ArraySinglePrimitive);
        w.i32(id);
        w.i32(static_cast<std::int32_t>(bytes->size()));
        w.byte(Byte);
        w.raw(bytes->data(), bytes->size());
    }
    w.byte(MessageEnd);
    // The buffer is a member of w, so a plain return would copy it.
    return std::move(w.out);
}

bool ContentAssetListFile::Decode(const std::vector<std::uint8_t>& bytes, std::vector<ContentAsset>& assets,
                                  std::string& error, bool* notAList) {
    if (notAList) *notAList = false;
    assets.clear();
    try {
        Reader r(bytes);
        r.stream();
        const auto root = r.objects.find(r.root);
        if (root == r.objects.end()) Reader::fail("no root object");
        const Value& list = *root->second;
        // Only the start of the class name is compared, so the library name and version after it
        // may differ. A root that is no class instance also counts as something other than a list;
        // a damaged stream instead throws and leaves notAList false.
        if (list.kind != Value::Instance || list.shape->name.rfind(ListClassPrefix, 0) != 0) {
            if (notAList) *notAList = true;
            error = "the file holds something other than an asset list";
            return false;
        }
        const Value& items = resolve(r, member(list, "_items"));
        const std::int64_t size = number(r, list, "_size");
        // The array may be longer than the count, as a list can have spare capacity: with 8 slots
        // and a _size of 3, the first 3 are read and the rest ignored.
        if (items.kind != Value::List || size < 0 || size > static_cast<std::int64_t>(items.items.size()))
            Reader::fail("a list whose items do not match its count");
        // Collected apart from the output, so a bad item halfway through leaves the caller with no
        // partial list.
        std::vector<ContentAsset> read;
        for (std::int64_t i = 0; i < size; ++i) read.push_back(asset(r, resolve(r, items.items[static_cast<std::size_t>(i)])));
        assets = std::move(read);
        return true;
    } catch (const std::exception& e) {
        // Messages from Reader::fail arrive here, as do standard exceptions such as a failed
        // allocation.
        assets.clear();
        error = e.what();
        return false;
    }
}

}  // namespace vantor::Content
