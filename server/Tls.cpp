#include "server/Tls.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t kRecordHeader = 5;
constexpr std::size_t kMessageHeader = 4;
constexpr unsigned char kHandshakeRecord = 22;
constexpr unsigned char kClientHello = 1;
constexpr int kMajorVersion = 3;
// A record carries at most 16 KiB of the handshake, and a sealed one a little more for its seal.
constexpr std::size_t kMostRecordBody = (16 << 10) + 2048;
// A real client's hello is a few kilobytes, with a key for each kind of exchange that it offers. The library takes one
// of up to 128 KiB, and clears room for all that a hello claims as soon as it has read the claim.
constexpr std::size_t kMostHello = 16 << 10;

using Verdict = HandshakeGate::Verdict;

struct Record {
    Verdict verdict;
    std::size_t size = 0;  // once it may pass
};

// What the gate of one session knows of the client's records.
struct Gate {
    int socket;
    BIO* toClient = nullptr;  // the session's writes, whose count tells whether the server has spoken
    SSL* session = nullptr;
    bool isOpen = false;
    bool isFirst = true;
    std::size_t recordLeft = 0;  // of the record that the library is reading
    std::size_t helloLeft = 0;   // of a hello that goes on in the records to come

    // The record that begins the bytes in the socket. A hello comes first, and under TLS 1.3 once more after the
    // server has asked again for it; nothing else that a client may send lets the library make room beyond a record.
    Record next() {
        unsigned char header[kRecordHeader + kMessageHeader];
        const ssize_t count = recv(socket, header, sizeof header, MSG_PEEK | MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return {Verdict::refuse};
        const auto come = static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        if (come < kRecordHeader) return waitFor(kRecordHeader);
        const std::size_t body = header[3] << 8 | header[4];
        const bool isHandshake = header[0] == kHandshakeRecord;
        if (header[1] != kMajorVersion || body > kMostRecordBody || (isFirst && !isHandshake)) {
            return {Verdict::refuse};
        }
        const bool beginsHello =
            isHandshake && helloLeft == 0 &&
            (isFirst || (BIO_number_written(toClient) > 0 && SSL_version(session) == TLS1_3_VERSION));
        std::size_t claim = 0;
        if (beginsHello) {
            if (come < sizeof header) return body < kMessageHeader ? Record{Verdict::refuse} : waitFor(sizeof header);
            claim = header[6] << 16 | header[7] << 8 | header[8];
            if (header[5] != kClientHello || claim > kMostHello) return {Verdict::refuse};
        }
        int queued = 0;
        if (ioctl(socket, FIONREAD, &queued) != 0) return {Verdict::refuse};
        if (static_cast<std::size_t>(queued) < kRecordHeader + body) return waitFor(kRecordHeader + body);

        isFirst = false;
        if (beginsHello) {
            helloLeft = kMessageHeader + claim - std::min(kMessageHeader + claim, body);
        } else if (isHandshake) {
            helloLeft -= std::min(helloLeft, body);
        }
        return {Verdict::pass, kRecordHeader + body};
    }

    // Until the socket holds that many bytes, it does not wake its reader, unless the client stops sending: that
    // one is refused, since the socket would wake its reader for ever.
    Record waitFor(std::size_t bytes) const {
        pollfd state{socket, POLLRDHUP, 0};
        if (poll(&state, 1, 0) != 0) return {Verdict::refuse};
        wakeAt(bytes);
        return {Verdict::wait};
    }
    void wakeAt(std::size_t bytes) const {
        const int lowest = static_cast<int>(bytes);
        setsockopt(socket, SOL_SOCKET, SO_RCVLOWAT, &lowest, sizeof lowest);
    }
};

int readThroughGate(BIO* bio, char* bytes, int size) {
    Gate& gate = *static_cast<Gate*>(BIO_get_data(bio));
    BIO_clear_retry_flags(bio);
    if (!gate.isOpen && gate.recordLeft == 0) {
        const Record record = gate.next();
        if (record.verdict == Verdict::wait) BIO_set_retry_read(bio);
        if (record.verdict != Verdict::pass) return -1;
        gate.recordLeft = record.size;
    }
    const std::size_t wanted = gate.isOpen ? size : std::min<std::size_t>(size, gate.recordLeft);
    const ssize_t count = recv(gate.socket, bytes, wanted, 0);
    if (count > 0 && !gate.isOpen) gate.recordLeft -= count;
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) BIO_set_retry_read(bio);
    return static_cast<int>(count);
}

long controlGate(BIO* /*bio*/, int command, long /*number*/, void* /*pointer*/) {
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

int destroyGate(BIO* bio) {
    delete static_cast<Gate*>(BIO_get_data(bio));
    return 1;
}

BIO_METHOD* gateMethod() {
    static BIO_METHOD* const method = [] {
        BIO_METHOD* const made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "handshake gate");
        if (made) {
            BIO_meth_set_read(made, readThroughGate);
            BIO_meth_set_ctrl(made, controlGate);
            BIO_meth_set_destroy(made, destroyGate);
        }
        return made;
    }();
    return method;
}

std::string lastError() {
    char text[256] = "unknown error";
    if (const unsigned long code = ERR_get_error()) ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    return text;
}

}  // namespace

TlsIdentity::TlsIdentity(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile)
    : context_(SSL_CTX_new(TLS_server_method())) {
    const auto fail = [this](const std::string& what) {
        const std::string reason = lastError();
        SSL_CTX_free(context_);
        throw std::runtime_error(fmt::format("{}: {}", what, reason));
    };
    if (!context_) fail("Cannot set up TLS");
    SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
    // The connection's writer sends what the socket takes and comes back for the rest. Thousands of connections may
    // wait at once, so a session keeps no buffer while it has nothing in it.
    SSL_CTX_set_mode(context_,
                     SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
    if (SSL_CTX_use_certificate_chain_file(context_, certificateFile.c_str()) != 1) {
        fail(fmt::format("Cannot read the certificate {}", certificateFile.string()));
    }
    BIO* const keyText = BIO_new_file(keyFile.c_str(), "r");
    EVP_PKEY* const key = keyText ? PEM_read_bio_PrivateKey(keyText, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(keyText);
    if (!key) fail(fmt::format("Cannot read the private key {}", keyFile.string()));
    const bool isTheCertificatesKey = SSL_CTX_use_PrivateKey(context_, key) == 1;
    EVP_PKEY_free(key);
    if (!isTheCertificatesKey) fail(fmt::format("The key {} is not the certificate's", keyFile.string()));
}

TlsIdentity::~TlsIdentity() {
    SSL_CTX_free(context_);
}

Verdict HandshakeGate::firstRecord(int socket) {
    return Gate{.socket = socket}.next().verdict;
}

SSL* HandshakeGate::newSession(SSL_CTX* context, int socket) {
    SSL* const session = SSL_new(context);
    BIO* const fromClient = session && gateMethod() ? BIO_new(gateMethod()) : nullptr;
    BIO* const toClient = fromClient ? BIO_new_socket(socket, BIO_NOCLOSE) : nullptr;
    if (!toClient) {
        BIO_free(fromClient);
        SSL_free(session);
        return nullptr;
    }
    BIO_set_data(fromClient, new Gate{.socket = socket, .toClient = toClient, .session = session});
    BIO_set_init(fromClient, 1);
    SSL_set_bio(session, fromClient, toClient);
    SSL_set_accept_state(session);
    return session;
}

void HandshakeGate::open(SSL* session) {
    Gate& gate = *static_cast<Gate*>(BIO_get_data(SSL_get_rbio(session)));
    gate.isOpen = true;
    gate.wakeAt(1);
}

}  // namespace server
