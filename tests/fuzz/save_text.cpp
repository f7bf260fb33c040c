// The save text as the server hands it back: Base64 around a marker, the mask, zlib and AMF3. Whatever a
// text holds, reading it gives nothing or a save that writes and reads back unchanged.

#include "wire/save_text.h"
#include "fuzz/target.h"
#include "support/rich_record.h"
#include "wire/amf3.h"

namespace iron::fuzz {
namespace {

/// Reading what was written gives what was read; a second pass changes nothing.
void requireStable(const wire::Value& value) {
    const std::string written = wire::writeAmf3(value);
    const std::optional<wire::Value> back = wire::readAmf3(written);
    require(back.has_value(), "AMF3 that was read can be read again once written");
    require(wire::writeAmf3(*back) == written, "AMF3 that was read is written the same way twice");
}

bool decodeSaveText(std::string_view bytes) {
    bool accepted = false;
    if (const std::optional<wire::Value> save = wire::getReallyData(bytes)) {
        requireStable(*save);
        const std::optional<wire::Value> back = wire::getReallyData(wire::getFakeData(*save, 0.5));
        require(back.has_value(), "a save that was read can be read again once written");
        require(wire::writeAmf3(*back) == wire::writeAmf3(*save),
                "a save that was read is written unchanged");
        accepted = true;
    }
    // Mutations of a whole text seldom get through its outer layers, so the innermost is tried alone too.
    if (const std::optional<wire::Value> value = wire::readAmf3(bytes)) {
        requireStable(*value);
        accepted = true;
    }
    return accepted;
}

/// A save object with one rich character, as text and as its AMF3 core.
std::vector<std::string> seeds() {
    wire::Value save = wire::Value::object();
    save.set("save1", wire::Value::list(richRecord()));
    save.set("ticket", 3000);
    return {wire::getFakeData(save, 0.25), wire::getFakeData(wire::Value::object(), 0.75),
            wire::writeAmf3(save)};
}

} // namespace
} // namespace iron::fuzz

IRON_FUZZ_TARGET("save_text", iron::fuzz::decodeSaveText, iron::fuzz::seeds)
