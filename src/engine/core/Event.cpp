/*
 * Shares one live count and one token sequence among all Event types; tokens start at 1 because 0
 * means none.
 */
#include "engine/core/Event.hpp"

namespace event_detail {
std::size_t& LiveSubscriptions() {
    static std::size_t count = 0;
    return count;
}
std::uint64_t NextToken() {
    static std::uint64_t next = 1;
    return next++;
}
} // namespace event_detail
