/*
 * Runs requests on one worker thread through a curl multi handle and brings the answers back to
 * the engine thread. `send` queues a `Transfer` in the `Client`; the worker starts it, records its
 * result and marks it done; `takeCompletions` removes it and returns a closure that calls its
 * completion. The list, the states in it, the count and the stop flag are shared under one mutex.
 * A responder, when set, bypasses both thread and network.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <condition_variable>
#include <cstdlib>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/Format.h"
#include "engine/scene/Director.h"

namespace stage::http {
namespace {

// 64 MiB, or 67,108,864 bytes. A body of exactly that size still passes.
constexpr std::size_t kLargestBody = 64 << 20;
constexpr int kIdlePollMilliseconds = 60'000;

// Read while a `Transfer` is constructed, so a later change leaves requests already sent as they
// are.
long connectMilliseconds = 10'000;
long totalMilliseconds = 60'000;
std::string trustedCertificates;

class Transfer {
public:
    Transfer(Request request, std::function<void(const Response&)> onDone)
        : completion(std::move(onDone)), request_(std::move(request)) {
        for (const std::string& line : request_.headers) headers_ = curl_slist_append(headers_, line.c_str());
        // Otherwise a large upload first waits for the server's leave to send it.
        headers_ = curl_slist_append(headers_, "Expect:");
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_NOSIGNAL, 1L);
        // Requests are minutes apart; an idle connection would only tie up one of the server's threads.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, connectMilliseconds);
        set(CURLOPT_TIMEOUT_MS, totalMilliseconds);
        // In place of the system's bundle; its folder of certificates still counts.
        if (!trustedCertificates.empty()) set(CURLOPT_CAINFO, trustedCertificates.c_str());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, &response.body);
        set(CURLOPT_WRITEFUNCTION, &append);
        // libcurl does not copy the body, so `request_` has to outlive the exchange. The explicit
        // size lets a body hold zero bytes.
        if (request_.method == Request::Method::post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }
    // The curl handle keeps pointers to this object, its body and its response, so it must stay at
    // one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle refers to the header list, so it goes first.
    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers_);
    }

    // A failed exchange drops any partial body and leaves the status at `kNoConnection`. A 404
    // arrives as `CURLE_OK`: it keeps its status and body and gets the error "HTTP status 404".
    void conclude(CURLcode result) {
        if (result != CURLE_OK) {
            response = {.error = curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (!response.ok()) response.error = stage::format("HTTP status %d", status);
    }

    enum class State { waiting, running, done };

    CURL* const handle = curl_easy_init();
    State state = State::waiting;
    Response response;
    std::function<void(const Response&)> completion;

private:
    // `curl_easy_setopt` is variadic, so `value` must already have the type the option expects,
    // hence `1L` and the cast to `curl_off_t`.
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(handle, option, value);
    }

    // Returning fewer bytes than were offered makes libcurl abort the exchange, so an oversized
    // body ends as an error and not as a truncated answer.
    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        if (body.size() + count > kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    Request request_;
    curl_slist* headers_ = nullptr;
};

// Transfers are made and destroyed on the engine thread, since their completions may hold handles to nodes.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        worker_ = std::thread([this] { work(); });
    }

    void send(std::shared_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex_);
        transfers_.push_back(std::move(transfer));
        ++unanswered_;
        curl_multi_wakeup(multi_);
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        answered_.wait(lock, [this] { return unanswered_ == 0; });
    }

    std::vector<std::function<void()>> takeCompletions() {
        const std::lock_guard lock(mutex_);
        std::vector<std::function<void()>> due;
        transfers_.remove_if([&](const std::shared_ptr<Transfer>& transfer) {
            if (transfer->state != Transfer::State::done) return false;
            // The closure shares ownership, which keeps the transfer alive after it has left the
            // list. It runs after the lock is released, so a completion may call `send`.
            due.emplace_back([transfer] {
                if (transfer->completion) transfer->completion(transfer->response);
            });
            return true;
        });
        return due;
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        // Joined without the lock, which the worker needs once more to see the flag. Exchanges
        // still running are abandoned.
        worker_.join();
    }

private:
    void work() {
        while (startWaiting()) {
            int running = 0;
            curl_multi_perform(multi_, &running);
            collectFinished();
            // A wakeup that arrives before the poll begins makes it return at once, so a `send` in
            // between is not missed.
            curl_multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
    }

    // Borrows the transfers and never copies a `shared_ptr`, so that the worker cannot become the
    // last owner.
    bool startWaiting() {
        const std::lock_guard lock(mutex_);
        for (const auto& transfer : transfers_) {
            if (transfer->state != Transfer::State::waiting) continue;
            transfer->state = Transfer::State::running;
            curl_multi_add_handle(multi_, transfer->handle);
        }
        return !stopping_;
    }

    void collectFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Done without the lock, since the engine thread leaves a response alone until its
            // state is `done`. The message is read before its handle is removed, which invalidates
            // it.
            transfer->conclude(message->data.result);
            curl_multi_remove_handle(multi_, transfer->handle);
            const std::lock_guard lock(mutex_);
            // Once the lock is released the engine thread may destroy the transfer, so nothing
            // here touches it afterwards.
            transfer->state = Transfer::State::done;
            --unanswered_;
            answered_.notify_all();
        }
    }

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable answered_;
    std::list<std::shared_ptr<Transfer>> transfers_;
    int unanswered_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

// Made by the first request, so that a program without any starts no thread.
Client* client = nullptr;

std::function<Response(const Request&)> standIn;

}  // namespace

void send(Request request, std::function<void(const Response&)> completion) {
    if (standIn) {
        return runOnEngineThread([response = standIn(request), completion = std::move(completion)] {
            if (completion) completion(response);
        });
    }
    // The client comes before the `Transfer`, as its constructor initialises curl globally.
    if (!client) {
        client = new Client;
        // The worker must be gone before the TLS library tears itself down.
        std::atexit([] { client->stop(); });
    }
    client->send(std::make_shared<Transfer>(std::move(request), std::move(completion)));
}

// Fractions of a millisecond are cut off. A result of 0 means curl's own default for connecting,
// and no limit for the whole.
void setTimeouts(double connectSeconds, double totalSeconds) {
    connectMilliseconds = static_cast<long>(connectSeconds * 1000);
    totalMilliseconds = static_cast<long>(totalSeconds * 1000);
}

void setTrustedCertificates(const std::string& pemFile) {
    trustedCertificates = pemFile;
}

void setResponder(std::function<Response(const Request&)> responder) {
    standIn = std::move(responder);
}

void waitUntilIdle() {
    if (client) client->waitUntilIdle();
}

std::vector<std::function<void()>> takeCompletions() {
    if (!client) return {};
    return client->takeCompletions();
}

}  // namespace stage::http
