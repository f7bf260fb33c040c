#include "server/call.h"

#include "wire/body.h"

#include <limits>

namespace iron::server {
namespace {

void requireForm(bool condition) {
    if (!condition) {
        throw Refusal{Refusal::kMalformed};
    }
}

} // namespace

const Json& Fields::member(const char* key) const {
    const auto found = object_.find(key);
    requireForm(found != object_.end());
    return *found;
}

std::int64_t Fields::number(const char* key) const {
    const Json& value = member(key);
    requireForm(value.is_number_integer());
    const auto number = value.get<std::int64_t>();
    requireForm(number >= 0 || !value.is_number_unsigned());
    return number;
}

int Fields::numberFrom(int least, const char* key) const {
    const std::int64_t value = number(key);
    requireForm(value >= least && value <= std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

const std::string& Fields::text(const char* key, std::size_t maxBytes) const {
    const auto* value = member(key).get_ptr<const std::string*>();
    requireForm(value && value->size() <= maxBytes);
    return *value;
}

void Fields::requireActor(const char* key, const std::string& expected) const {
    if (text(key, wire::kMaxBodyBytes) != expected) {
        throw Refusal{Refusal::kForbidden};
    }
}

Fields Call::ownFields() const {
    fields().requireActor("Id", account.id());
    return fields();
}

} // namespace iron::server
