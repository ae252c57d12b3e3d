/*
 * Drives a curl multi handle from a single loop. `Start` queues a transfer and wakes the loop,
 * which adopts it, lets curl move data, finishes what curl reports as done and sleeps until
 * something happens. The mutex guards only `_new`; `_running` belongs to the loop, and to the
 * destructor once the thread has been joined.
 */
#include "engine/net/network_thread.h"

namespace lanternook {
namespace {

// More than the game ever fetches at once, so that what a player waits for never queues behind fetches ahead that a
// silent server holds up until their time-outs.
constexpr long MostConnectionsPerHost = 32;
constexpr int LongestSleepMilliseconds = 10'000;

} // namespace

NetworkThread::NetworkThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, MostConnectionsPerHost);
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

// The stop is requested before the wake-up, so that the woken loop sees it. Only after the join
// may `_running` be touched here, and its handles must leave the multi handle before either is
// cleaned up.
NetworkThread::~NetworkThread() {
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();
    for (const auto& [handle, transfer] : _running)
        curl_multi_remove_handle(_multi, handle);
    curl_multi_cleanup(_multi);
}

std::future<void> NetworkThread::Start(const HttpRequest& request, const HttpTimeouts& timeouts,
                                       std::shared_ptr<HttpResponse> outcome) {
    const std::scoped_lock lock(_newMutex);
    _new.push_back(std::make_unique<Transfer>(request, timeouts, std::move(outcome)));
    // A wake-up sent while the loop is not polling ends its next poll at once, so a new transfer
    // need not sit out the ten seconds.
    curl_multi_wakeup(_multi);
    // Taken under the lock, since the loop may move the transfer away as soon as it is released.
    return _new.back()->Finished();
}

void NetworkThread::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        AdoptNewTransfers();
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        FinishTransfers();
        curl_multi_poll(_multi, nullptr, 0, LongestSleepMilliseconds, nullptr);
    }
}

void NetworkThread::AdoptNewTransfers() {
    const std::scoped_lock lock(_newMutex);
    for (auto& transfer : std::exchange(_new, {})) {
        CURL* const handle = transfer->Handle();
        if (curl_multi_add_handle(_multi, handle) == CURLM_OK)
            _running[handle] = std::move(transfer);
        else
            transfer->Finish(CURLE_FAILED_INIT);
    }
}

void NetworkThread::FinishTransfers() {
    int unread = 0;
    // The result is read before the handle is removed, because removing it invalidates the
    // message.
    while (const CURLMsg* const message = curl_multi_info_read(_multi, &unread)) {
        const auto transfer = std::move(_running.extract(message->easy_handle).mapped());
        transfer->Finish(message->data.result);
        curl_multi_remove_handle(_multi, transfer->Handle());
    }
}

} // namespace lanternook
