/*
 * Ends and queries connections through a weak link, so a handle does not keep its handler alive
 * and does nothing once the link has expired.
 */
#include "engine/core/signal.h"

namespace engine {

void Connection::disconnect() {
    if (const std::shared_ptr<detail::SignalSlotLink> link = link_.lock()) link->disconnect();
    link_.reset();
}

bool Connection::connected() const {
    const std::shared_ptr<detail::SignalSlotLink> link = link_.lock();
    return link && link->connected;
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
        // Overwriting the handle alone would leave the old handler connected.
        connection_.disconnect();
        connection_ = std::exchange(other.connection_, {});
    }
    return *this;
}

void ScopedConnection::reset() { connection_.disconnect(); }

}  // namespace engine
