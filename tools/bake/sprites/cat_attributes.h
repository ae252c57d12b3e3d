#pragma once

#include "bake/cats/cat.h"

#include <pugixml.hpp>

namespace bake {

/// The cat that the attributes of a `<cat>` element describe. An unknown name is an error that lists the known ones.
CatLook LookOf(pugi::xml_node cat);

} // namespace bake
