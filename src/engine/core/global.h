#pragma once

namespace lanternook {
namespace detail {
void OnResetGlobals(void (*destroy)());
}

/// The process's one `T`, made on first use and never before `main`. All state of static managers lives here, which is
/// what lets a test start from nothing. Main thread only.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::OnResetGlobals([] {
            T* const old = instance;
            instance = nullptr;
            delete old;
        });
    }
    return *instance;
}

/// Destroys every `Global`, newest first.
void ResetGlobals();

} // namespace lanternook
