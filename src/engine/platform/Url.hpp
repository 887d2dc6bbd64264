#pragma once
// Pieces of addresses: percent-encoding, and the checks an address from outside (the command
// line) must pass before the game builds links on it.
#include <string>
#include <string_view>

class Url {
  public:
    // Percent-encodes every byte outside the unreserved set (letters, digits, - _ . ~) and
    // `alsoKept`, so a value can never add its own path, query keys or lines to an address.
    static std::string Encode(std::string_view text, std::string_view alsoKept = "");

    // "https://" and a host name, with an optional port and nothing after it but slashes:
    // the base that paths are added to.
    static bool IsHttpsHost(std::string_view text);
    // An https address of a page: a host as above, then an optional path and query of
    // printable characters that need no quoting (no spaces, quotes, angle brackets).
    static bool IsHttpsPage(std::string_view text);
    // name@domain with the plain characters of everyday addresses only, so it can head a
    // mailto: link without adding recipients, headers or lines of its own.
    static bool IsEmailAddress(std::string_view text);
};
