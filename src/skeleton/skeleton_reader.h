#pragma once

#include "skeleton/skeleton_data.h"

#include <stdexcept>
#include <string_view>

/// A skeleton file is the atlas image, then the description as zlib-compressed XML, then the length of
/// that compressed part as a big-endian 32-bit integer.
namespace iron::skeleton {

struct InvalidSkeleton : std::runtime_error {
    InvalidSkeleton() : std::runtime_error("无效的骨骼数据！！！") {}
};

/// Returns the XML text and cuts `bytes` back to the image. Throws InvalidSkeleton.
std::string extractXML(std::string_view& bytes);

/// The records of a description; its atlas has no texture yet. Throws InvalidSkeleton.
SkeletonData parseSkeletonData(std::string_view xml);

/// A whole file, with its image decoded. Throws InvalidSkeleton.
SkeletonData generateSkeletonData(std::string_view bytes);

} // namespace iron::skeleton
