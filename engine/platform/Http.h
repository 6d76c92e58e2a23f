// The HTTP client. Requests run side by side on a thread of their own; each ends in exactly one call of its
// completion, on the engine thread, in a later frame. TLS peers are verified, and redirects are not followed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stage::http {

struct Request {
    enum class Method { get, post };

    Method method = Method::get;
    std::string url;
    // Whole lines, such as "Content-Type: text/plain".
    std::vector<std::string> headers;
    std::string body;
};

struct Response {
    static constexpr int kNoConnection = -1;

    int status = kNoConnection;
    std::string body;
    // Says what went wrong whenever `ok` is false. It never holds the URL.
    std::string error;

    bool ok() const { return status >= 200 && status < 300; }
};

void send(Request request, std::function<void(const Response&)> completion);

// For the requests sent from now on: the longest wait for a connection, and for the whole exchange.
void setTimeouts(double connectSeconds, double totalSeconds);
// For the requests sent from now on: a PEM file of certificate authorities that TLS peers may be signed by, besides
// the system's, such as that of a server with a certificate of its own making. Empty trusts the system's alone.
void setTrustedCertificates(const std::string& pemFile);
// Answers the requests sent from now on in the network's place, for a test whose replies may name any host.
void setResponder(std::function<Response(const Request&)> responder);
// Blocks until every request has its answer, so that a test sees them arrive in the next frame, in the order sent.
void waitUntilIdle();
// The director's: the completions that are due, bound to their responses.
std::vector<std::function<void()>> takeCompletions();

}  // namespace stage::http
