#pragma once

#include "engine/core/signal.h"
#include "engine/data/ordered_map.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace lanternook {

using HttpForm = OrderedMap<std::string>;

struct HttpRequest {
    std::string url;
    /// With a form, even an empty one, the request is a POST.
    std::optional<HttpForm> form;
    /// When set, the body goes here and not into the response. The file appears whole or not at all.
    std::filesystem::path file;
    /// A longer body fails the request.
    std::size_t sizeLimit = 64 << 20;
};

/// How long a transfer may take to reach its server, and how long it may then go on moving less than `slowest` bytes a
/// second, before it fails as a lost connection does.
struct HttpTimeouts {
    std::chrono::milliseconds connect{5'000};
    std::chrono::seconds stall{20};
    long slowest = 1;
};

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    std::string error;

    bool IsDone() const { return result != HttpResult::InProgress; }
    bool IsSuccess() const { return result == HttpResult::Success; }
};

/// Web requests, over http and https only and with certificates checked. No frame ever waits for one, except in
/// `Background`'s lockstep.
class Http {
public:
    /// `done` is called on the main thread in a later frame. A routine watches the returned response instead:
    ///
    ///     const auto response = Http::Send({.url = url});
    ///     co_await Until([&] { return response->IsDone(); });
    static std::shared_ptr<const HttpResponse> Send(const HttpRequest& request,
                                                    const Delegate<void(const HttpResponse&)>& done = {});
    /// For any part of an address. A space becomes "%20".
    static std::string PercentEncode(const std::string& text);
    /// "a=1&b=2", percent-encoded: a query, or the body of a POST.
    static std::string Encode(const HttpForm& form);

    /// For the requests sent from now on.
    static void SetTimeouts(const HttpTimeouts& timeouts);

    static bool IsReachable();
    /// While the network is cut every new request fails, also one to this machine.
    static void SetReachable(bool isReachable);
    /// Hears of every request as it is sent, whether or not it gets anywhere.
    static Signal<const HttpRequest&>& Sent();
};

} // namespace lanternook
