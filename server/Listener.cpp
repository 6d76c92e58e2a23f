#include "server/Listener.h"

#include <httplib.h>

#include <future>

namespace server {
namespace {

constexpr std::size_t kWorkerThreads = 4;
constexpr time_t kFirstByteTimeoutSeconds = 2;

// The library bounds only a plain body that states its length, so no other kind is read at all.
bool isBounded(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) return false;
    return request.method == "GET" || (request.method == "POST" && request.has_header("Content-Length"));
}

}  // namespace

class Listener::Http : public httplib::Server {
public:
    explicit Http(Listener::Handler handler) {
        // The library's own options let a second server share the port, where it must find the port busy.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        // An idle connection would hold a worker, and stopping would wait for it.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(kFirstByteTimeoutSeconds);
        set_payload_max_length(Service::kMaxBodySize);
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (isBounded(request)) return HandlerResponse::Unhandled;
            response.status = HttpError::malformed().status;
            return HandlerResponse::Handled;
        });

        const auto serve = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
            const Reply reply =
                handler({in.method, in.path, {in.params.begin(), in.params.end()}, in.body, in.remote_addr});
            out.status = reply.status;
            out.set_content(reply.body, reply.contentType);
        };
        Get(".*", serve);
        Post(".*", serve);
    }

    bool bind(const std::string& address, int port) {
        if (!bind_to_port(address, port)) return false;
        // Past the library's backlog of five, a client waits a second before it tries again.
        ::listen(svr_sock_, SOMAXCONN);
        return true;
    }
};

std::unique_ptr<Listener> Listener::open(const std::string& address, int port, Handler handler) {
    auto http = std::make_unique<Http>(std::move(handler));
    if (!http->bind(address, port)) return nullptr;
    return std::unique_ptr<Listener>(new Listener(std::move(http)));
}

Listener::Listener(std::unique_ptr<Http> http) : http_(std::move(http)) {
    // The library ignores a stop until its loop runs, and asks for its workers just as the loop starts.
    const auto running = std::make_shared<std::promise<void>>();
    const auto started = running->get_future();
    http_->new_task_queue = [running] {
        running->set_value();
        return new httplib::ThreadPool(kWorkerThreads);
    };
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    started.wait();
}

Listener::~Listener() {
    http_->stop();
    thread_.join();
}

}  // namespace server
