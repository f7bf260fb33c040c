/*
 * Converts a tree of values to AMF3 bytes and back. The writer walks the tree recursively and
 * appends to one string, while the reader consumes its input from the front through take(), which
 * checks the length that is left. The format refers to earlier strings, containers and class
 * traits by index, so the reader's three tables must grow in exactly the order of the stream.
 * Damage at any depth throws Damaged, which readAmf3() turns into an empty result. Depth and
 * unfolded size are bounded while reading, before the memory is taken.
 */
#include "wire/amf3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <unordered_map>

namespace iron::wire {
namespace {

using Kind = Value::Kind;

constexpr std::uint8_t kFalseMarker = 0x02;
constexpr std::uint8_t kTrueMarker = 0x03;
constexpr std::uint8_t kIntegerMarker = 0x04;

// Integers have 29 bits with the sign, so they run from -268435456 to 268435455.
constexpr std::int32_t kIntegerLimit = 1 << 28;
// Cuts a negative number to 29 bits of two's complement: -1 becomes 0x1FFFFFFF.
constexpr std::uint32_t kU29Mask = (1U << 29) - 1;

// The low bits of a header.
constexpr std::uint32_t kInline = 1;
constexpr std::uint32_t kInlineTraits = 2;
constexpr std::uint32_t kExternalizable = 4;
constexpr std::uint32_t kDynamic = 8;

// The reader recurses once per level, so this bounds its stack as well as the tree.
constexpr int kMaxDepth = 32;
/// Memory that a tree may take with its references unfolded. Four full characters take about 1 MB.
constexpr std::size_t kMaxTreeBytes = 64 << 20;

std::size_t bytesPerElement(Kind kind) {
    return kind == Kind::DoubleVector ? 8 : 4;
}

// NaN and the infinities fail the range test, and fractions fail the truncation. Negative zero
// must stay a double, because an integer would lose its sign.
bool fitsInteger(double number) {
    const bool negativeZero = number == 0 && std::signbit(number);
    return number >= -kIntegerLimit && number < kIntegerLimit && number == std::trunc(number) &&
           !negativeZero;
}

struct Damaged {};

void require(bool condition) {
    if (!condition) {
        throw Damaged{};
    }
}

} // namespace

class Amf3Writer {
public:
    std::string bytes;

    // Kinds have the numbers of their AMF3 markers, so a kind can be written as it is. Booleans
    // have a marker for each state, and whole numbers in range take the shorter integer form: 5
    // becomes the bytes 04 05.
    void write(const Value& value) {
        if (value.isBool()) {
            writeByte(value.flag_ ? kTrueMarker : kFalseMarker);
        } else if (value.isNumber() && fitsInteger(value.number_)) {
            writeByte(kIntegerMarker);
            writeU29(static_cast<std::uint32_t>(value.asInt()) & kU29Mask);
        } else {
            writeByte(static_cast<std::uint8_t>(value.kind_));
            writeContent(value);
        }
    }

private:
    void writeContent(const Value& value) {
        switch (value.kind_) {
        case Kind::Undefined:
        case Kind::Null:
        case Kind::Bool:
            return;
        case Kind::Date:
            // A date has no length, but its header still needs the inline bit, and a length of 0
            // yields just that.
            writeLength(0);
            [[fallthrough]];
        case Kind::Number:
            return writeDouble(value.number_);
        case Kind::Text:
            return writeString(value.text_);
        case Kind::XmlDocument:
        case Kind::Xml:
        case Kind::Bytes:
            writeLength(value.text_.size());
            bytes += value.text_;
            return;
        case Kind::List:
            // The length counts the dense items only. The named members follow it, closed by an
            // empty key, and the items come last, so an empty list is 09 01 01.
            writeLength(value.items_.size());
            writePairs(value.members_.begin(), value.members_.end());
            return writeItems(value);
        case Kind::Object:
            return writeObject(value);
        case Kind::IntVector:
        case Kind::UintVector:
        case Kind::DoubleVector:
            // The text holds the raw elements, while the header counts elements: 12 bytes of an
            // IntVector give 3.
            writeLength(value.text_.size() / bytesPerElement(value.kind_));
            writeByte(value.flag_);
            bytes += value.text_;
            return;
        case Kind::ObjectVector:
            writeLength(value.items_.size());
            writeByte(value.flag_);
            writeString(value.text_);
            return writeItems(value);
        case Kind::Dictionary:
            // Keys and values alternate in the items, so two items make one entry.
            writeLength(value.items_.size() / 2);
            writeByte(value.flag_);
            return writeItems(value);
        }
    }

    void writeObject(const Value& object) {
        // The traits are written in full for each object. Two sealed members in a dynamic class
        // give 2 << 4 | 8 | 2 | 1 = 43.
        writeU29(object.sealedCount_ << 4 | (object.flag_ ? kDynamic : 0) | kInlineTraits | kInline);
        writeString(object.text_);
        const auto sealed = object.members_.begin();
        // The sealed members come first in the list, so the sealed count must not exceed the
        // number of members.
        const auto dynamic = std::next(sealed, object.sealedCount_);
        // All sealed names precede the first sealed value, since the names belong to the traits.
        std::for_each(sealed, dynamic, [this](const Value::Member& member) { writeString(member.key); });
        std::for_each(sealed, dynamic, [this](const Value::Member& member) { write(member.value); });
        if (object.flag_) {
            writePairs(dynamic, object.members_.end());
        }
    }

    template <class Iterator>
    void writePairs(Iterator member, Iterator end) {
        for (; member != end; ++member) {
            // The empty key ends the pairs, so it cannot name one.
            if (!member->key.empty()) {
                writeString(member->key);
                write(member->value);
            }
        }
        writeString("");
    }

    void writeItems(const Value& container) {
        for (const Value& item : container.items_) {
            write(item);
        }
    }

    void writeString(std::string_view text) {
        // The empty string never enters the table. The reader follows the same rule, or the
        // indices of the two would drift apart.
        if (!text.empty()) {
            // The index is the table's size before the insertion. The second distinct string gets
            // 1, and its repeats are written as 1 << 1 = 2, with the inline bit clear.
            const auto [known, isNew] = strings_.emplace(text, static_cast<std::uint32_t>(strings_.size()));
            if (!isNew) {
                return writeU29(known->second << 1);
            }
        }
        writeLength(text.size());
        bytes += text;
    }

    // A length of 5 is written as 11; the set low bit says that the content follows.
    void writeLength(std::size_t length) { writeU29(static_cast<std::uint32_t>(length) << 1 | kInline); }

    /// Seven bits a byte, most significant first, except that a fourth byte carries eight.
    void writeU29(std::uint32_t number) {
        // For 200 the last byte takes 7 bits. The shift by 14 leaves nothing and is skipped, the
        // shift by 7 gives 0x81, and the rest is 0x48. From 1 << 21 on, all four bytes are
        // written.
        const int lastBits = number < (1U << 21) ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (lastBits == 8 || number >> shift != 0) {
                writeByte(0x80 | number >> shift);
            }
        }
        writeByte(number & ((1U << lastBits) - 1));
    }

    void writeDouble(double number) {
        // Doubles go out with the most significant byte first, whatever the order of the machine.
        for (int shift = 56; shift >= 0; shift -= 8) {
            writeByte(std::bit_cast<std::uint64_t>(number) >> shift);
        }
    }

    void writeByte(std::uint64_t lowByte) { bytes.push_back(static_cast<char>(lowByte)); }

    // The keys are views into the value being written, which must stay alive and unchanged until
    // the writer is done.
    std::unordered_map<std::string_view, std::uint32_t> strings_;
};

/// Builds each value in its final place, so that the reference table can simply point into the tree.
class Amf3Reader {
public:
    explicit Amf3Reader(std::string_view bytes) : rest_(bytes) {}

    /// Returns how many levels of containers the value has.
    int read(Value& value, int depth) {
        const std::uint8_t marker = readByte();
        // Checked before the marker is cast to a kind, so that no value outside the known kinds
        // arises.
        require(marker <= static_cast<std::uint8_t>(Kind::Dictionary));
        if (marker == kFalseMarker || marker == kTrueMarker) {
            value = marker == kTrueMarker;
        } else if (marker == kIntegerMarker) {
            const auto number = static_cast<std::int32_t>(readU29());
            // Restores the sign of a 29-bit number: 0x1FFFFFFF less 1 << 29 is -1.
            value = number < kIntegerLimit ? number : number - 2 * kIntegerLimit;
        } else {
            // Set before the content is read, because readContent() chooses the layout by it.
            value.kind_ = static_cast<Kind>(marker);
            if (value.isNumber()) {
                value.number_ = readDouble();
            } else if (value.isText()) {
                value.text_ = readString();
            } else if (!value.isMissing()) {
                return readReferable(value, depth + 1);
            }
        }
        return 0;
    }

private:
    struct Referable {
        /// Unset while the value is still being read: a reference to it then would be a cycle.
        const Value* value = nullptr;
        // What a copy of the value costs, with all that it contains. Each reference to it is
        // charged this amount again.
        std::size_t treeBytes = 0;
        int height = 0;
    };

    // The names are views into the input, which therefore has to outlive the reader.
    struct Traits {
        std::string_view className;
        bool dynamic = false;
        std::vector<std::string_view> sealedKeys;
    };

    int readReferable(Value& value, int depth) {
        require(depth <= kMaxDepth);
        const std::uint32_t header = readU29();
        if (!(header & kInline)) {
            const Referable& target = lookUp(referables_, header >> 1);
            // The copy brings its own levels along. A target of height 3 fits at depth 30, as 29 +
            // 3 = 32, but not at depth 31.
            require(target.value && depth - 1 + target.height <= kMaxDepth);
            spend(target.treeBytes);
            value = *target.value;
            return target.height;
        }
        // The place in the table is reserved before the content is read, since nested values take
        // the following ones. It is kept as an index because the vector may move its entries as it
        // grows.
        const std::size_t index = referables_.size();
        const std::size_t spentBefore = spent_;
        referables_.emplace_back();
        const int height = 1 + readContent(value, header, depth);
        referables_[index] = {&value, spent_ - spentBefore, height};
        return height;
    }

    int readContent(Value& value, std::uint32_t header, int depth) {
        // For an object the same bits describe its traits, so readObject() takes the whole header
        // instead.
        const std::size_t length = header >> 1;
        switch (value.kind_) {
        case Kind::Date:
            value.number_ = readDouble();
            return 0;
        case Kind::List: {
            const int height = readPairs(value, depth);
            return std::max(height, readItems(value, length, depth));
        }
        case Kind::Object:
            return readObject(value, header, depth);
        case Kind::IntVector:
        case Kind::UintVector:
        case Kind::DoubleVector:
            value.flag_ = readByte() != 0;
            // take() compares the size with the remaining input before anything is copied.
            value.text_ = keep(take(length * bytesPerElement(value.kind_)));
            return 0;
        case Kind::ObjectVector:
            value.flag_ = readByte() != 0;
            value.text_ = readString();
            return readItems(value, length, depth);
        case Kind::Dictionary:
            value.flag_ = readByte() != 0;
            return readItems(value, 2 * length, depth);
        default:
            value.text_ = keep(take(length));
            return 0;
        }
    }

    int readObject(Value& object, std::uint32_t header, int depth) {
        // A traits reference has two low bits of its own, so its index starts at the third: a
        // header of 5 means entry 1.
        const Traits& traits = header & kInlineTraits ? readTraits(header) : lookUp(traits_, header >> 2);
        object.text_ = keep(traits.className);
        object.flag_ = traits.dynamic;
        object.sealedCount_ = static_cast<std::uint32_t>(traits.sealedKeys.size());
        int height = 0;
        for (const std::string_view key : traits.sealedKeys) {
            height = std::max(height, readMember(object, keep(key), depth));
        }
        return traits.dynamic ? std::max(height, readPairs(object, depth)) : height;
    }

    const Traits& readTraits(std::uint32_t header) {
        require(!(header & kExternalizable));
        Traits traits{readString(), (header & kDynamic) != 0, {}};
        for (std::uint32_t i = 0; i < header >> 4; ++i) {
            // A key given as a reference can take a single byte of input yet a whole view here, so
            // the list is charged too. A count that is too high ends in take(), as each key needs
            // at least one byte.
            spend(sizeof(std::string_view));
            traits.sealedKeys.push_back(readString());
        }
        // Stored before the members are read, so that a member of the same class can already refer
        // to it.
        return traits_.emplace_back(std::move(traits));
    }

    int readPairs(Value& container, int depth) {
        int height = 0;
        for (std::string_view key = readString(); !key.empty(); key = readString()) {
            height = std::max(height, readMember(container, key, depth));
        }
        return height;
    }

    int readMember(Value& container, std::string_view key, int depth) {
        spend(sizeof(Value::Member));
        container.members_.push_back({std::string(key), Value()});
        return read(container.members_.back().value, depth);
    }

    int readItems(Value& container, std::size_t count, int depth) {
        // Each item takes at least one byte, so a larger count is damage and is refused before the
        // memory is allocated.
        require(count <= rest_.size());
        spend(count * sizeof(Value));
        // Sized once, before the first item is read, so that pointers in the reference table to
        // these items stay valid.
        container.items_.resize(count);
        int height = 0;
        for (Value& item : container.items_) {
            height = std::max(height, read(item, depth));
        }
        return height;
    }

    std::string_view readString() {
        const std::uint32_t header = readU29();
        if (!(header & kInline)) {
            // A short reference can stand for a long text, and each use makes a copy, so each use
            // is charged.
            return keep(lookUp(strings_, header >> 1));
        }
        const std::string_view text = take(header >> 1);
        if (!text.empty()) {
            strings_.push_back(text);
        }
        return keep(text);
    }

    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & 0x7FU);
            if (!(byte & 0x80)) {
                return number;
            }
        }
        // A fourth byte has no continuation bit and gives all eight, for 3 * 7 + 8 = 29 bits.
        return number << 8 | readByte();
    }

    double readDouble() {
        std::uint64_t bits = 0;
        for (const char byte : take(8)) {
            bits = bits << 8 | static_cast<std::uint8_t>(byte);
        }
        return std::bit_cast<double>(bits);
    }

    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::string_view take(std::size_t count) {
        require(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class Table>
    static const typename Table::value_type& lookUp(const Table& table, std::size_t index) {
        require(index < table.size());
        return table[index];
    }

    /// Accounts for a text that is about to be copied into the tree.
    std::string_view keep(std::string_view text) {
        spend(text.size());
        return text;
    }

    void spend(std::size_t treeBytes) {
        spent_ += treeBytes;
        require(spent_ <= kMaxTreeBytes);
    }

    std::string_view rest_;
    std::size_t spent_ = 0;
    std::vector<std::string_view> strings_;
    std::vector<Referable> referables_;
    /// A deque, since an object holds on to its traits while its members add theirs.
    std::deque<Traits> traits_;
};

std::string writeAmf3(const Value& value) {
    Amf3Writer writer;
    writer.write(value);
    // A member of a local is not moved on return by itself, so without this the whole string would
    // be copied.
    return std::move(writer.bytes);
}

std::optional<Value> readAmf3(std::string_view bytes) {
    try {
        Value value;
        Amf3Reader(bytes).read(value, 0);
        return value;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

} // namespace iron::wire
