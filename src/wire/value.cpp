/*
 * Implements the value tree so that a read of the wrong kind falls through to one shared Undefined
 * value, whose empty text and empty list are what the caller gets. Readers check the kind first
 * because one field may serve several kinds. Writers first turn a value of another kind into an
 * empty list or object, dropping what it held.
 */
#include "wire/value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace iron::wire {
namespace {

// Static because readers return references into it.
const Value& undefined() {
    static const Value value;
    return value;
}

} // namespace

Value::Value() = default;
Value::Value(Kind kind) : kind_(kind) {}
Value::Value(bool flag) : kind_(Kind::Bool), flag_(flag) {}
Value::Value(int number) : kind_(Kind::Number), number_(number) {}
Value::Value(double number) : kind_(Kind::Number), number_(number) {}
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}

Value Value::null() {
    return Value(Kind::Null);
}

Value Value::object() {
    Value value(Kind::Object);
    // Marks the object as dynamic, which the Kind constructor alone does not.
    value.flag_ = true;
    return value;
}

Value Value::list(List items) {
    Value value(Kind::List);
    value.items_ = std::move(items);
    return value;
}

bool Value::asBool() const {
    // NaN differs from 0, so it needs its own test to read as false.
    return isBool() ? flag_ : asNumber() != 0 && !std::isnan(number_);
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    const double number = asNumber();
    // Converting a double beyond int's range is undefined, hence the clamp first: 3e9 gives
    // 2147483647. NaN would pass through the clamp, so it is caught before.
    return std::isnan(number) ? 0
                              : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

const std::string& Value::asText() const {
    return isText() ? text_ : undefined().text_;
}

const Value::List& Value::items() const {
    return isList() ? items_ : undefined().items_;
}

const Value& Value::at(std::size_t index) const {
    return index < size() ? items_[index] : undefined();
}

void Value::push(Value item) {
    if (!isList()) {
        *this = list();
    }
    items_.push_back(std::move(item));
}

const Value& Value::get(std::string_view key) const {
    const auto member = std::ranges::find(members_, key, &Member::key);
    return member == members_.end() ? undefined() : member->value;
}

void Value::set(std::string_view key, Value value) {
    if (!isObject()) {
        *this = object();
    }
    if (const auto member = std::ranges::find(members_, key, &Member::key); member != members_.end()) {
        member->value = std::move(value);
        return;
    }
    // A key beyond the declared ones makes the object dynamic. Appending keeps the sealed members
    // first, as sealedCount_ requires.
    flag_ = true;
    members_.push_back({std::string(key), std::move(value)});
}

bool Value::operator==(const Value& other) const {
    const bool sameNumber = number_ == other.number_ || (std::isnan(number_) && std::isnan(other.number_));
    return kind_ == other.kind_ && flag_ == other.flag_ && sealedCount_ == other.sealedCount_ && sameNumber &&
           text_ == other.text_ && items_ == other.items_ && members_ == other.members_;
}

} // namespace iron::wire
