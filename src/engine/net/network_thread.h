#pragma once

#include "engine/net/transfer.h"

#include <map>
#include <mutex>
#include <thread>

namespace lanternook {

/// Moves all transfers along on one thread of its own, sharing connections between them. It drops those that are still
/// running when it goes.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread();

    /// Leave `outcome` alone until the future is ready.
    std::future<void> Start(const HttpRequest& request, const HttpTimeouts& timeouts,
                            std::shared_ptr<HttpResponse> outcome);

private:
    void Run(const std::stop_token& stop);
    void AdoptNewTransfers();
    void FinishTransfers();

    CURLM* _multi = nullptr;
    std::mutex _newMutex;
    std::vector<std::unique_ptr<Transfer>> _new;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    std::jthread _thread;
};

} // namespace lanternook
