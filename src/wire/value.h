#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace iron::wire {

/// A loosely typed value tree: the account's save object, a character record, or any field of one.
///
/// Reading never fails: a missing key, a position past the end or a value of another kind reads as
/// missing, 0, false or empty. Ask `isNumber()` and its kin where the difference matters.
class Value {
public:
    /// Numbered as their AMF3 markers. The game makes nothing beyond `Object`, nor dates or XML, but a stored
    /// save may hold them and gets them back unchanged.
    enum class Kind : std::uint8_t {
        Undefined = 0x00,
        Null = 0x01,
        Bool = 0x02,
        Number = 0x05,
        Text = 0x06,
        XmlDocument = 0x07,
        Date = 0x08,
        List = 0x09,
        Object = 0x0A,
        Xml = 0x0B,
        Bytes = 0x0C,
        IntVector = 0x0D,
        UintVector = 0x0E,
        DoubleVector = 0x0F,
        ObjectVector = 0x10,
        Dictionary = 0x11,
    };

    struct Member;
    using List = std::vector<Value>;

    /// Undefined.
    Value();
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(std::string text);
    Value(const char* text);
    /// Keeps other pointers from turning into a bool.
    Value(const void*) = delete;

    static Value null();
    static Value object();
    static Value list(List items = {});
    /// A list of the numbers, flags, texts or values of any range.
    template <class Range>
    static Value listOf(const Range& range) {
        return list(List(std::begin(range), std::end(range)));
    }

    /// Undefined or null.
    bool isMissing() const { return kind_ == Kind::Undefined || kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// True, or a number other than 0 and NaN.
    bool asBool() const;
    double asNumber() const { return isNumber() ? number_ : 0; }
    /// Truncated toward zero and saturated; NaN is 0.
    int asInt() const;
    const std::string& asText() const;

    const List& items() const;
    std::size_t size() const { return items().size(); }
    const Value& at(std::size_t index) const;
    /// Appends; a value that is no list becomes one first.
    void push(Value item);

    const Value& get(std::string_view key) const;
    /// Adds or replaces a key; a value that is no object becomes one first.
    void set(std::string_view key, Value value);

    /// The same tree, with keys in the same order. NaN equals NaN here.
    bool operator==(const Value& other) const;

private:
    friend class Amf3Reader;
    friend class Amf3Writer;

    explicit Value(Kind kind);

    Kind kind_ = Kind::Undefined;
    /// A bool's value; an object is dynamic; a vector is fixed; a dictionary has weak keys.
    bool flag_ = false;
    /// How many of an object's members its class declares; they come first.
    std::uint32_t sealedCount_ = 0;
    double number_ = 0;
    /// Text, XML, raw bytes, the packed numbers of a vector, or the class of an object or of a vector's
    /// items.
    std::string text_;
    /// A dictionary's keys and values alternate.
    List items_;
    /// A linked list, so that the reader can point at a member while its siblings are still being added.
    std::list<Member> members_;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

} // namespace iron::wire
