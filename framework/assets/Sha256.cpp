/*
 * Computes SHA-256 through OpenSSL's EVP interface, for memory in one update and for files block
 * by block. Both ways start with NewContext and end in Finish, which turns the digest into hex
 * text. A crypto failure while setting up or finishing throws, whereas a file that cannot be read
 * gives an empty optional.
 */
#include "framework/assets/Sha256.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>

namespace GameLib::Assets {
namespace {

struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

Context NewContext() {
    Context context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available from the crypto library");
    return context;
}

// Ends the computation, so the context takes no more data afterwards. SHA-256 gives 32 bytes and
// thus 64 characters, the high four bits of each byte first: 0xAF becomes "af".
std::string Finish(EVP_MD_CTX* context) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, digest.data(), &length) != 1)
        throw std::runtime_error("SHA-256 digest failed");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0xF];
    }
    return hex;
}

// Changes only ASCII letters and so does not depend on the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string Sha256::Hex(std::span<const std::uint8_t> bytes) {
    Context context = NewContext();
    if (EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("SHA-256 digest failed");
    return Finish(context.get());
}

std::string Sha256::Hex(std::string_view bytes) {
    return Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::string> Sha256::FileHex(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    Context context = NewContext();
    std::array<std::uint8_t, 1 << 16> block{};
    bool ok = true;
    while (true) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        // A signal interrupted the read before any data came; nothing is lost, so it is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(n)) != 1) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    // Checked after the close, so a failed read releases the descriptor too, and a digest of only
    // part of the file is never returned.
    if (!ok)
        return std::nullopt;
    return Finish(context.get());
}

bool Sha256::SameDigest(std::string_view a, std::string_view b) {
    // Equal lengths also keep b[i] in range below. The text is not checked to be hex; two empty
    // strings compare equal.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

}  // namespace GameLib::Assets
