// The certificate and key by which a server proves itself to its clients.
#pragma once

#include <filesystem>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace server {

class TlsIdentity {
public:
    // Both files hold PEM: the certificate first, then any that sign it, and the certificate's private key. Throws
    // std::runtime_error, with a message for the user, when either cannot be read or they do not belong together.
    TlsIdentity(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    // Shared by the connections of every region; each makes its own session from it.
    SSL_CTX* context() const { return context_; }

private:
    SSL_CTX* context_;
};

// Hands the TLS library a client's records while its handshake lasts, so that what the library holds for a stranger
// stays small whatever he sends: a record goes to the library only once it has come whole, and a hello that claims more
// than any real client's is refused before the library makes room for all of it. Bytes wait in the socket meanwhile,
// and the socket wakes its reader only once the record that it waits for has come.
class HandshakeGate {
public:
    enum class Verdict { wait, refuse, pass };

    // Of the first record that a client has sent, before a session is made for it: `pass` once it has come whole and
    // begins a hello that the server takes; `refuse` for anything else, or when the client has gone.
    static Verdict firstRecord(int socket);
    // A session for the accepting side of the connection, whose reads go through a gate; null when the library has no
    // memory for it.
    static SSL* newSession(SSL_CTX* context, int socket);
    // Once the handshake is done: the session reads straight from the socket.
    static void open(SSL* session);
};

}  // namespace server
