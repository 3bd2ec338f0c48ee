/*
 * Rewrites texts against one process-wide list of secrets, which has to be filled before the texts
 * pass through.
 */
#include "services/tracking/SecretMask.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

std::vector<std::string>& Secrets() {
    static std::vector<std::string> secrets;
    return secrets;
}

} // namespace

void SecretMask::Register(std::string_view secret) {
    if (!secret.empty() && std::ranges::find(Secrets(), secret) == Secrets().end())
        Secrets().emplace_back(secret);
}

std::string SecretMask::Apply(std::string_view text) {
    std::string masked(text);
    // The search resumes behind the mask just written, so a secret made of asterisks cannot match
    // its own mask for ever.
    for (const std::string& secret : Secrets())
        for (size_t at = masked.find(secret); at != std::string::npos; at = masked.find(secret, at + mask.size()))
            masked.replace(at, secret.size(), mask);
    return masked;
}

void SecretMask::Reset() {
    Secrets().clear();
}

} // namespace velmora
