#pragma once
// Pieces of addresses: percent-encoding, and the checks an address must pass before the game
// opens it or builds on it.
#include <string>
#include <string_view>

class Url {
  public:
    // Percent-encodes every byte outside the unreserved set (letters, digits, - _ . ~) and
    // `alsoKept`, so a value can never add its own path, query keys or lines to an address.
    static std::string Encode(std::string_view text, std::string_view alsoKept = "");
};
