/*
 * Decides from the last painted note and its time whether a repaint is due.
 */
#include "career/portal/NotePacing.h"

namespace quendara {

bool NotePacing::paintNow(const std::string& note, long long nowMs) {
    // Painted at 100, the same note waits at 115 and paints at 116.
    if (note == painted_ && nowMs - paintedAt_ < kScreenFrameMs) return false;
    painted_ = note;
    paintedAt_ = nowMs;
    return true;
}

}  // namespace quendara
