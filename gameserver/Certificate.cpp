/*
 * Makes and keeps a self-signed TLS certificate with its private key. An existing pair is reused;
 * otherwise a new key is generated, the certificate is filled in and signed, and both are written
 * as PEM. The fields and names must be set before signing, because the signature covers them.
 * Failures end in exceptions, and OpenSSL objects are held by smart pointers so that these leak
 * nothing.
 */
#include "gameserver/Certificate.h"

#include "gameserver/Secrets.h"
#include "system/Files.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>

namespace gameserver {

namespace {

namespace fs = std::filesystem;

constexpr long DAY_SECONDS = 86400;
// 7300 days, leap days not counted. In seconds that is 630,720,000, which still fits a 32-bit
// long.
constexpr long VALID_DAYS = 20 * 365;

void require(bool succeeded, const std::string& step) {
    if (!succeeded) {
        throw std::runtime_error("cannot make a certificate: " + step);
    }
}

std::string alternativeName(const std::string& host) {
    // The result of the parse is not used, only whether it worked. The IPv6 type has 16 bytes,
    // enough for the 4 of an IPv4 address too.
    in6_addr address{};
    const bool numeric =
        inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
    return (numeric ? "IP:" : "DNS:") + host;
}

std::set<std::string> namesOfThisComputer() {
    std::set<std::string> names{"localhost", "127.0.0.1", "::1"};
    std::array<char, 256> text{};
    // The last byte is left out and stays zero, because a name that is cut short may come without
    // a terminator.
    if (gethostname(text.data(), text.size() - 1) == 0 && text[0] != '\0') {
        names.insert(text.data());
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return names;
    }
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Interfaces without an address have a null pointer here. Only IPv4 addresses are
        // collected; for IPv6 just ::1 is named.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            names.insert(inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()));
        }
    }
    freeifaddrs(interfaces);
    return names;
}

void addNames(X509* certificate, const std::string& host) {
    std::set<std::string> names = namesOfThisComputer();
    names.insert(host);
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ",") + alternativeName(name);
    }
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, list.c_str()), X509_EXTENSION_free);
    require(extension && X509_add_ext(certificate, extension.get(), -1), "names " + list);
}

void describe(X509* certificate, EVP_PKEY* key) {
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // TLS libraries judge validity by the real time, so the game's clock is not used here.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_DAYS * DAY_SECONDS);
    X509_set_pubkey(certificate, key);

    // The serial number is 1 in every certificate made here, so the random part is what tells two
    // of them apart.
    const std::string commonName = "Zavrelik server " + randomToken();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    // Issuer equals subject, as a self-signed certificate requires. The name is copied, so its
    // entry must be added before this.
    X509_set_issuer_name(certificate, name);
}

void writePem(const fs::path& path, const std::function<int(BIO*)>& write) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new(BIO_s_mem()), BIO_free);
    require(output && write(output.get()) == 1, "encoding");
    char* text = nullptr;
    // The text still belongs to the BIO, so it has to be written out before that is freed.
    const auto length = static_cast<std::size_t>(BIO_get_mem_data(output.get(), &text));
    require(sys::Files::write(path, {text, length}), "writing " + path.string());
}

} // namespace

CertificateFiles ensureSelfSignedCertificate(const fs::path& folder, const std::string& host) {
    const CertificateFiles files{folder / "certificate.pem", folder / "key.pem"};
    // If either file is missing, both are made anew. An existing pair is returned as it is, even
    // when the host is now another.
    if (fs::exists(files.certificate) && fs::exists(files.key)) {
        std::error_code error;
        // Set on each start, so a key whose permissions were loosened is readable by its owner
        // alone again.
        fs::permissions(files.key, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
        if (error) {
            throw std::runtime_error("cannot keep " + files.key.string() + " private: " + error.message());
        }
        return files;
    }

    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    require(key && certificate, "key");
    describe(certificate.get(), key.get());
    addNames(certificate.get(), host);
    // X509_sign returns the size of the signature, not 1, and 0 on failure.
    require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

    // The certificate goes first and comes back last, so an interrupted start never leaves a mismatched pair.
    fs::remove(files.certificate);
    writePem(files.key, [&](BIO* output) {
        return PEM_write_bio_PrivateKey(output, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePem(files.certificate, [&](BIO* output) { return PEM_write_bio_X509(output, certificate.get()); });
    return files;
}

} // namespace gameserver
