/*
 * Hands each request to the network thread and gives the caller a response that is filled in
 * later. The worker writes to one HttpResponse and the caller watches another; the delivery moves
 * the first into the second and then calls `done`. With the network marked unreachable, the same
 * delivery goes through the main queue, so both ways end alike.
 */
#include "engine/net/http.h"

#include "engine/core/background.h"
#include "engine/core/global.h"
#include "engine/core/main_queue.h"
#include "engine/core/strings.h"
#include "engine/net/network_thread.h"

namespace lanternook {
namespace {

struct HttpState {
    bool isReachable = true;
    HttpTimeouts timeouts;
    Signal<const HttpRequest&> sent;
};

} // namespace

std::shared_ptr<const HttpResponse> Http::Send(const HttpRequest& request,
                                               const Delegate<void(const HttpResponse&)>& done) {
    Sent()(request);
    // The network thread fills the outcome; the game's response changes only between its steps.
    const auto outcome = std::make_shared<HttpResponse>();
    const auto response = std::make_shared<HttpResponse>();
    const Action deliver = Unbound([outcome, response, done = done.Pinned()] {
        *response = std::move(*outcome);
        done(*response);
    });

    if (IsReachable()) {
        // `Start` puts the timeouts into the transfer's curl options, so a later `SetTimeouts`
        // does not touch this one.
        Background::Await(Global<NetworkThread>().Start(request, Global<HttpState>().timeouts, outcome), deliver);
    } else {
        *outcome = {.result = HttpResult::ConnectionError, .error = "The network cannot be reached"};
        MainQueue::Post(deliver);
    }
    return response;
}

std::string Http::PercentEncode(const std::string& text) {
    // Curl allocates the escaped text itself, so `curl_free` has to release it.
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded.get();
}

std::string Http::Encode(const HttpForm& form) {
    std::vector<std::string> pairs;
    // Names and values are encoded before they are joined, so a "&" or "=" inside one cannot pass
    // for a separator: q with "a b&c" gives "q=a%20b%26c".
    for (const auto& [name, value] : form)
        pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    return Join(pairs, "&");
}

void Http::SetTimeouts(const HttpTimeouts& timeouts) {
    Global<HttpState>().timeouts = timeouts;
}

bool Http::IsReachable() {
    return Global<HttpState>().isReachable;
}

void Http::SetReachable(bool isReachable) {
    Global<HttpState>().isReachable = isReachable;
}

Signal<const HttpRequest&>& Http::Sent() {
    return Global<HttpState>().sent;
}

} // namespace lanternook
