#pragma once

#include "bake/common/bakery.h"

#include <map>

namespace bake {

enum class Delivery { Shipped, Served };

/// The contents of a package, by file name.
using PackageFiles = std::map<std::string, std::string>;

/// Where the package `name` goes, relative to the folder being baked into.
Path PackagePath(std::string_view name, Delivery delivery);

/// The package `name` as a job's output. The same files always give the same bytes.
Output MakePackage(std::string_view name, Delivery delivery, const PackageFiles& files);

/// Reads back a package that this tool baked.
PackageFiles ReadPackage(const Path& file);

} // namespace bake
