#include "engine/core/global.h"

#include <vector>

namespace lanternook {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

} // namespace

void detail::OnResetGlobals(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void ResetGlobals() {
    // A destructor may use, and so bring back, a global that has already gone.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

} // namespace lanternook
