/*
 * Lets a caller ask for popups while its session number equals the bouncer's.
 */
#include "shell/popups/PopupCallable.h"

#include <limits>

void PopupCallable::resynchronizeSession(const PopupBouncer* bouncer) {
    if (bouncer) {
        m_sessionId = bouncer->getSessionId();
    }
}

void PopupBouncer::incrementCallableSession() {
    // Goes back to 0 after the largest int less one, so the addition cannot overflow.
    m_sessionId = (m_sessionId + 1) % std::numeric_limits<int>::max();
}

bool PopupBouncer::validate(const PopupCallableSession* caller) const {
    return caller && caller->getSessionId() == m_sessionId;
}
