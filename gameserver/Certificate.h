#pragma once

#include <filesystem>
#include <string>

namespace gameserver {

struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// The pair kept in `folder`, made when it is missing. A new one names `host` and this computer's own addresses.
CertificateFiles ensureSelfSignedCertificate(const std::filesystem::path& folder, const std::string& host);

} // namespace gameserver
