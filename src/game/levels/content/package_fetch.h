#pragma once

#include "engine/net/http.h"
#include "game/levels/content/content_template.h"

namespace lanternook {

/// How one try for a package went. A successful response without content brought bytes that are no such package: a zip
/// that is damaged, or something that is no zip at all.
struct PackageFetch {
    /// Takes the package from the cache if it is there at that version, and otherwise from `url`. Only a package that
    /// has proved sound enters the cache. `done` runs in a later frame.
    static void Start(const std::string& name, unsigned version, const std::string& url,
                      const Delegate<void(const PackageFetch&)>& done);

    std::optional<ContentTemplate> content;
    /// The bytes were a zip whose directory can be read, whether or not the package in it is sound.
    bool isZip = false;
    HttpResult result = HttpResult::Success;
    /// The server's, 0 when the package came from the cache or no server answered.
    int status = 0;
    std::string error;
};

} // namespace lanternook
