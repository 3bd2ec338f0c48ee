/*
 * Builds a self-signed P-256 certificate with OpenSSL and writes it and its private key to disk.
 * The fields and extensions are filled in before the signing, since the signature covers them, and
 * a failed check throws.
 */
#include "TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

constexpr long validSeconds = 24L * 60 * 60;

// Frees the object on every way out, also when Check throws. A unique_ptr skips its deleter for
// null, so a file that failed to open never reaches fclose.
template <class T, void (*free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { free(object); })>;

void Check(bool ok, std::string_view what) {
    if (!ok)
        throw std::runtime_error("cannot make the test certificate: " + std::string(what));
}

void WritePem(const Path& path, const std::function<int(FILE*)>& write) {
    const Owned<FILE, [](FILE* file) { std::fclose(file); }> file(std::fopen(path.c_str(), "w"));
    Check(file && write(file.get()) == 1, path.string());
}

} // namespace

TestCertificate::TestCertificate(const Path& folder, std::string_view name)
    : certificate(folder / (std::string(name) + ".crt")), key(folder / (std::string(name) + ".key")) {
    const Owned<EVP_PKEY, EVP_PKEY_free> pair(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Check(pair != nullptr, "key");
    const Owned<X509, X509_free> x509(X509_new());
    // Versions count from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(x509.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -validSeconds);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), validSeconds);
    X509_set_pubkey(x509.get(), pair.get());
    X509_NAME* subject = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Copies the name, so the subject must be complete by now.
    X509_set_issuer_name(x509.get(), subject);

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509.get(), x509.get(), nullptr, nullptr, 0);
    const auto extend = [&](int nid, const char* value) {
        const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
        Check(extension && X509_add_ext(x509.get(), extension.get(), -1), value);
    };
    extend(NID_subject_alt_name, "IP:127.0.0.1");
    // Being its own authority lets the same file serve as a client's caFile.
    extend(NID_basic_constraints, "critical,CA:TRUE");
    // Returns the signature's size, not 1, hence the comparison with zero.
    Check(X509_sign(x509.get(), pair.get(), EVP_sha256()) > 0, "signature");

    WritePem(certificate, [&](FILE* file) { return PEM_write_X509(file, x509.get()); });
    WritePem(key,
             [&](FILE* file) { return PEM_write_PrivateKey(file, pair.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

} // namespace velmora
