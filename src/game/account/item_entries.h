#pragma once

#include "wire/value.h"

#include <memory>

// How the bag's pieces and stacks stand in a character record.

namespace iron {

class Equipment;
class Meteria;

/// Catalog id, quality index, stars, base value, expiry, gems, unlock flags and forging.
wire::Value entryOf(const Equipment& piece);
/// Name, level and count.
wire::Value entryOf(const Meteria& stack);

/// Entries of earlier versions end after the stars.
bool isEquipmentEntry(const wire::Value& entry);
/// These give null for an entry that is malformed or names nothing known.
std::shared_ptr<Equipment> equipmentFrom(const wire::Value& entry);
std::shared_ptr<Meteria> meteriaFrom(const wire::Value& entry);

} // namespace iron
