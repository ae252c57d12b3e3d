#pragma once

#include "engine/net/http.h"

#include <curl/curl.h>
#include <fstream>
#include <future>

namespace lanternook {

/// One request on its way. One that is dropped unfinished leaves no file behind.
class Transfer {
public:
    Transfer(HttpRequest request, const HttpTimeouts& timeouts, std::shared_ptr<HttpResponse> outcome);
    ~Transfer();

    CURL* Handle() const { return _handle.get(); }
    /// Ready once the outcome has been filled.
    std::future<void> Finished() { return _finished.get_future(); }
    void Finish(CURLcode code);

private:
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* transfer);

    bool Receive(std::string_view data);
    std::ofstream& PartialFile();
    bool KeepFile();
    void Judge(CURLcode code);
    void RemovePartialFile();

    HttpRequest _request;
    std::shared_ptr<HttpResponse> _outcome;
    std::promise<void> _finished;
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
    std::size_t _received = 0;
    std::filesystem::path _partialPath;
    std::ofstream _partialFile;
};

} // namespace lanternook
