/*
 * Percent-encodes text byte by byte and judges addresses by their shape alone. The two https
 * checks strip the scheme and pass the part before any path to IsAuthority, which splits off a
 * port and leaves the name to IsHostName; the e-mail check hands its domain straight to
 * IsHostName. No state is kept between calls.
 */
#include "engine/platform/Url.hpp"

#include <algorithm>
#include <charconv>

namespace {
bool IsAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
bool IsUnreserved(unsigned char c) {
    return IsAlnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

// Dot-separated labels of letters, digits and inner hyphens.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    // `start` may equal the size, so a trailing dot yields one last empty label: "a.b." splits
    // into "a", "b" and "", and is refused.
    for (std::size_t start = 0; start <= host.size();) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        if (!std::all_of(label.begin(), label.end(),
                         [](unsigned char c) { return IsAlnum(c) || c == '-'; }))
            return false;
        start = dot + 1;
    }
    return true;
}

// host[:port], the authority of an address (no user name).
bool IsAuthority(std::string_view authority) {
    const std::size_t colon = authority.find(':');
    if (colon == std::string_view::npos) return IsHostName(authority);
    const std::string_view port = authority.substr(colon + 1);
    int number = 0;
    // from_chars stops at the first character that is no digit, so `end` must reach the end of the
    // port: "80a" is refused, as are an empty port and one too large for an int.
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
    return IsHostName(authority.substr(0, colon)) && ec == std::errc() &&
           end == port.data() + port.size() && number > 0 && number < 65536;
}

constexpr std::string_view Https = "https://";
} // namespace

std::string Url::Encode(std::string_view text, std::string_view alsoKept) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // A zero byte is encoded even if `alsoKept` holds one. `c` is unsigned, so 0xE9 indexes
        // `hex` with 14 and 9 and becomes "%E9"; a negative char would index outside the table.
        if (IsUnreserved(c) || (c != 0 && alsoKept.find(static_cast<char>(c)) != alsoKept.npos)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

bool Url::IsHttpsHost(std::string_view text) {
    if (!text.starts_with(Https)) return false;
    std::string_view rest = text.substr(Https.size());
    while (!rest.empty() && rest.back() == '/')
        rest.remove_suffix(1);
    return IsAuthority(rest);
}

bool Url::IsHttpsPage(std::string_view text) {
    if (!text.starts_with(Https)) return false;
    const std::string_view rest = text.substr(Https.size());
    // A query or fragment may follow the host without a slash. A user name stays in the authority,
    // where its '@' fails the host check.
    const std::size_t end = std::min(rest.find_first_of("/?#"), rest.size());
    if (!IsAuthority(rest.substr(0, end))) return false;
    static constexpr std::string_view plain = "-._~:/?#[]@!$&'()*+,;=%";
    return std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(end), rest.end(),
                       [](unsigned char c) { return IsAlnum(c) || plain.find(c) != plain.npos; });
}

bool Url::IsEmailAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    // The index of '@' is also the length of the name before it. Refusing 0 here is what lets
    // front() and back() be called below.
    if (at == std::string_view::npos || at == 0 || at > 64) return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    const bool plainLocal = std::all_of(local.begin(), local.end(), [](unsigned char c) {
        return IsAlnum(c) || c == '.' || c == '_' || c == '+' || c == '-';
    });
    return plainLocal && local.front() != '.' && local.back() != '.' &&
           domain.find('.') != std::string_view::npos && IsHostName(domain);
}
