/*
 * Makes two key pairs, a root certificate that signs itself and a server certificate signed by the
 * root's key. `make` fills in what both have in common, and the constructor adds the extensions
 * that differ. Signing comes last, because the signature covers all the rest. The authority's
 * private key is not written to a file, so no more certificates can be signed once the constructor
 * is done.
 */
#include "tests/support/Certificates.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace support {
namespace {

// Puts OpenSSL's free function into the deleter's type, so the pointers below need no function
// passed to them.
template <auto free>
struct Freer {
    template <class T>
    void operator()(T* pointer) const {
        free(pointer);
    }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509_free>>;

void check(bool isDone, const char* step) {
    if (!isDone) throw std::runtime_error(std::string("Cannot make a test certificate: ") + step);
}

// The value is in the syntax of OpenSSL's configuration files. The context gives it the
// certificates whose keys it may refer to, as "hash" and "keyid" do.
void addExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    check(extension && X509_add_ext(certificate, extension, -1) == 1, "extension");
    // `X509_add_ext` has added a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

// Unsigned; without an issuer, it is its own.
Certificate make(const std::string& commonName, EVP_PKEY* key, X509* issuer, long serial) {
    Certificate certificate(X509_new());
    X509* const made = certificate.get();
    // Versions count from zero: 2 is X.509 v3, the first with extensions.
    check(made && X509_set_version(made, 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(made), serial);
    // Valid from a minute ago, which leaves room for a clock slightly behind, and for a day from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(made), -60);
    X509_gmtime_adj(X509_getm_notAfter(made), 24 * 3600);
    X509_set_pubkey(made, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(made, X509_get_subject_name(issuer ? issuer : made));
    // "hash" is taken from the public key, which must be set by now. The issuer needs this
    // extension too, as "keyid:always" copies it from there.
    addExtension(made, issuer ? issuer : made, NID_subject_key_identifier, "hash");
    if (issuer) addExtension(made, issuer, NID_authority_key_identifier, "keyid:always");
    return certificate;
}

void write(const std::filesystem::path& file, const std::function<int(FILE*)>& writer) {
    FILE* out = std::fopen(file.c_str(), "w");
    check(out && writer(out) == 1, "file");
    std::fclose(out);
}

}  // namespace

Certificates::Certificates(const std::filesystem::path& folder, const std::vector<std::string>& names)
    : authority(folder / "authority.pem"), certificate(folder / "certificate.pem"), key(folder / "key.pem") {
    std::filesystem::create_directories(folder);
    const Key authorityKey(EVP_EC_gen("P-256"));
    const Key serverKey(EVP_EC_gen("P-256"));
    check(authorityKey && serverKey, "keys");

    const Certificate root = make("Mossgate test authority", authorityKey.get(), nullptr, 1);
    addExtension(root.get(), root.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(root.get(), root.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // The result is the signature's size, not 1, hence the comparison with zero.
    check(X509_sign(root.get(), authorityKey.get(), EVP_sha256()) > 0, "authority");

    std::string alternatives;
    for (const std::string& name : names) {
        in_addr address{};
        alternatives += (alternatives.empty() ? "" : ",");
        alternatives += (inet_pton(AF_INET, name.c_str(), &address) == 1 ? "IP:" : "DNS:") + name;
    }
    // The first name is also the common name, so the list must not be empty.
    const Certificate server = make(names.front(), serverKey.get(), root.get(), 2);
    addExtension(server.get(), root.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(server.get(), root.get(), NID_ext_key_usage, "serverAuth");
    addExtension(server.get(), root.get(), NID_subject_alt_name, alternatives);
    check(X509_sign(server.get(), authorityKey.get(), EVP_sha256()) > 0, "server");

    write(authority, [&](FILE* out) { return PEM_write_X509(out, root.get()); });
    write(certificate, [&](FILE* out) { return PEM_write_X509(out, server.get()); });
    // No cipher and no passphrase: the key is stored unencrypted, for a server to load unattended.
    write(key,
          [&](FILE* out) { return PEM_write_PrivateKey(out, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

}  // namespace support
