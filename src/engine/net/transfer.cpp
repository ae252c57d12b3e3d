/*
 * Sets up one curl handle for a request, gathers the reply and turns curl's closing code into an
 * HttpResponse. Curl passes each piece to `OnData`, and `Receive` adds it to the body or to a
 * partial file beside the target. `Finish` then fills in the status, judges the outcome and makes
 * the future ready.
 */
#include "engine/net/transfer.h"

#include "engine/core/strings.h"

namespace lanternook {
namespace {

namespace fs = std::filesystem;

constexpr const char* AllowedProtocols = "http,https";
constexpr long MostRedirects = 8;

// The colon ends the host name, so a longer name that merely begins with localhost does not match.
// Nor does an address without a port.
bool IsOnThisMachine(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

} // namespace

Transfer::Transfer(HttpRequest request, const HttpTimeouts& timeouts, std::shared_ptr<HttpResponse> outcome)
    : _request(std::move(request)), _outcome(std::move(outcome)) {
    curl_easy_setopt(Handle(), CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, MostRedirects);
    // Keeps curl from using signals for its time-outs, which does not go with several threads.
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // A server that takes the connection and then says nothing, or next to nothing, must not hold a player for ever.
    // Nor must one that trickles: no usable connection is that slow.
    curl_easy_setopt(Handle(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_LIMIT, timeouts.slowest);
    // With the defaults, a transfer fails once it has stayed below 1 byte a second for 20 seconds.
    curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.stall.count()));
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    // Curl keeps this pointer, so the transfer must stay at one address while it runs.
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
    // Requests to this machine go straight there, even when the environment names a proxy.
    if (IsOnThisMachine(_request.url))
        curl_easy_setopt(Handle(), CURLOPT_NOPROXY, "127.0.0.1,localhost");
    // The encoded form is a temporary, so curl has to copy it. Setting the option makes the
    // request a POST even when the text is empty.
    if (_request.form)
        curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, Http::Encode(*_request.form).c_str());
}

Transfer::~Transfer() {
    RemovePartialFile();
}

// The status comes first because `Judge` reads it, and the promise last because another thread may
// read the outcome from then on.
void Transfer::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    _outcome->status = static_cast<int>(status);
    Judge(code);
    RemovePartialFile();
    _finished.set_value();
}

void Transfer::Judge(CURLcode code) {
    const auto fail = [&](HttpResult result, std::string error) {
        _outcome->result = result;
        _outcome->error = std::move(error);
    };
    // The size is tested first, since `Receive` stops an overlong reply in a way that curl reports
    // as a write error. Other write errors wait until after the status, so a 404 whose page could
    // not be written is still reported as HTTP 404. `KeepFile` runs only for a 2xx status, so an
    // error page never replaces the target.
    if (_received > _request.sizeLimit)
        fail(HttpResult::DataProcessingError, Format("The reply is longer than {} bytes", _request.sizeLimit));
    else if (code != CURLE_OK && code != CURLE_WRITE_ERROR)
        fail(HttpResult::ConnectionError, curl_easy_strerror(code));
    else if (_outcome->status / 100 != 2)
        fail(HttpResult::ProtocolError, Format("HTTP {}", _outcome->status));
    else if (code == CURLE_WRITE_ERROR || (!_request.file.empty() && !KeepFile()))
        fail(HttpResult::DataProcessingError, Format("Cannot write {}", _request.file.string()));
    else
        _outcome->result = HttpResult::Success;
}

// Returning fewer bytes than were given makes curl stop with CURLE_WRITE_ERROR.
std::size_t Transfer::OnData(char* data, std::size_t, std::size_t size, void* transfer) {
    return static_cast<Transfer*>(transfer)->Receive({data, size}) ? size : 0;
}

bool Transfer::Receive(std::string_view data) {
    // Counted before it is stored, so the piece that crosses the limit is dropped whole: with a
    // limit of 10, pieces of 6 and 4 pass and the next byte fails.
    _received += data.size();
    if (_received > _request.sizeLimit)
        return false;
    if (!_request.file.empty())
        return (PartialFile() << data).good();
    _outcome->body += data;
    return true;
}

std::ofstream& Transfer::PartialFile() {
    if (_partialPath.empty()) {
        // Named after this transfer, since two may fetch the same file at once.
        _partialPath = Format("{}.{}.partial", _request.file.string(), fmt::ptr(this));
        std::error_code shownByOpening;
        fs::create_directories(_partialPath.parent_path(), shownByOpening);
        _partialFile.open(_partialPath, std::ios::binary);
    }
    return _partialFile;
}

// Asking for the partial file creates it if no data came, so an empty reply still yields an empty
// file. Closing flushes it, and a failure there must show before the rename.
bool Transfer::KeepFile() {
    PartialFile().close();
    if (!_partialFile)
        return false;
    std::error_code error;
    fs::rename(_partialPath, _request.file, error);
    return !error;
}

void Transfer::RemovePartialFile() {
    std::error_code ignored;
    // Emptying the path lets `Finish` and the destructor both call this. After a successful rename
    // nothing is left under the old name.
    fs::remove(std::exchange(_partialPath, {}), ignored);
}

} // namespace lanternook
