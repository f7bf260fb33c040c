#include "wire/tables.h"

#include <map>
#include <stdexcept>
#include <string>

namespace iron::wire {

std::string_view table(std::string_view name) {
    static const std::map<std::string_view, std::string_view> tables{
#include "tables.inc"
    };
    const auto found = tables.find(name);
    if (found == tables.end()) {
        throw std::out_of_range("no built-in table named " + std::string(name));
    }
    return found->second;
}

} // namespace iron::wire
