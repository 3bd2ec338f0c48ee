#pragma once

#include "engine/core/Files.h"

namespace velmora {

/// A self-signed certificate for 127.0.0.1 and its key, written as PEM files into a folder.
struct TestCertificate {
    explicit TestCertificate(const Path& folder, std::string_view name);

    Path certificate;
    Path key;
};

} // namespace velmora
