#pragma once

namespace lanternook {

struct NoPayload {};

/// The base of every event. The key names what it carries, a plain record, so no handler casts:
///
///     struct CatFoundEvent : EventKey<CatFoundEventParameters> {};
///     struct RevivedEvent : EventKey<> {};
template <class Carried = NoPayload>
struct EventKey {
    using Payload = Carried;
};

} // namespace lanternook
