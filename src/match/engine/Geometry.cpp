/*
 * Keeps the ball's ground position (ballX, ballY) and its marker on the picture in step, and works
 * out zones and out of bounds from them. A change to the ground position reaches the marker
 * through getNewArea, which also sets the zone, credits entries and exits, and reports the move
 * through moveBall. Until that call, isOOB may test an old marker position.
 */
#include "match/engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "match/engine/MatchContext.h"

namespace quendara {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double v) { return std::nearbyint(v); }

// Ground x 0 lands at picture x 43 and the far end at kPictureWidth - 47. calcFootyRev undoes
// this, so the two must change together.
double calcFooty(double x, int groundLength) { return x * (kPictureWidth - 90.0) / groundLength + 43.0; }

double calcFootyRev(double px, int groundLength) { return (px - 43.0) / ((kPictureWidth - 90.0) / groundLength); }

double calcFootyY(double y, int groundWidth) { return y * kPictureHeight / static_cast<double>(groundWidth); }

double calcFootyYRev(double py, int groundWidth) { return py / (kPictureHeight / static_cast<double>(groundWidth)); }

namespace {
struct Delta {
    double dx;
    double dy;
};

Delta delta(double point1x, double point1y, double point2x, double point2y) {
    double dy = std::max(point1y, point2y) - std::min(point1y, point2y);
    // Keeps getAngle from dividing by zero. getActualDis sees it too: level points 50 apart
    // measure about 50.01.
    if (dy == 0) dy = 1;
    const double dx = point2x > point1x ? point2x - point1x : point1x - point2x;
    return {dx, dy};
}
}  // namespace

double getActualDis(double point1x, double point1y, double point2x, double point2y) {
    const Delta d = delta(point1x, point1y, point2x, point2y);
    return std::sqrt(d.dx * d.dx + d.dy * d.dy);
}

// Both differences are absolute, so the angle carries no direction: dx 0 gives 90, dx equal to dy
// gives 45, and a long flat line nears 0.
double getAngle(double point1x, double point1y, double point2x, double point2y) {
    const Delta d = delta(point1x, point1y, point2x, point2y);
    return 90.0 - std::atan(d.dx / d.dy) * 180.0 / std::numbers::pi;
}

// Both limits are exclusive: on a width of 165 the band runs between 68.5 and 96.5.
bool inScoringBand(double y, int groundWidth) {
    const double mid = groundWidth / 2.0;
    return y > mid - 14 && y < mid + 14;
}

// The clamp keeps both c and c + 62 usable as outline indexes: the first 62 entries hold the upper
// edge, the next 62 the lower.
int outlineColumn(double pictureX) {
    const double c = roundHalfEven(pictureX / 10.0);
    return static_cast<int>(std::clamp(c, 0.0, 61.0));
}

double centreSpotX(int groundLength) { return groundLength / 2.0; }
double centreSpotY(int groundWidth) { return groundWidth / 2.0 - kMarkerHeight / 4.0; }

// The ends are judged by ballX and come first; the sides are judged by the marker against the
// outline of its half. A marker exactly on the edge is still in play.
int isOOB(const MatchState& s, const OvalOutline& outline) {
    if (s.ballX < 0) {
        return inScoringBand(s.ballY, s.groundWidth) ? kThroughTeam1End : kOutOfBounds;
    }
    if (s.ballX > s.groundLength) {
        return inScoringBand(s.ballY, s.groundWidth) ? kThroughTeam2End : kOutOfBounds;
    }
    const auto c = static_cast<std::size_t>(outlineColumn(s.markerLeft));
    if (kPictureHeight / 2.0 > s.markerTop) {
        return s.markerTop < outline[c] ? kOutOfBounds : kInPlay;
    }
    return s.markerTop > outline[c + 62] ? kOutOfBounds : kInPlay;
}

void keepBallIn(MatchState& s, const OvalOutline& outline) {
    if (s.ballX < 0) {
        // Inside the scoring band the ball is left past the line, so isOOB can still report it
        // through that end. Elsewhere it comes back 15 units: on a length of 160, 163 becomes 145.
        if (!inScoringBand(s.ballY, s.groundWidth)) s.ballX = 15;
        return;
    }
    if (s.ballX > s.groundLength) {
        if (!inScoringBand(s.ballY, s.groundWidth)) s.ballX = s.groundLength - 15;
        return;
    }
    // Worked out from ballX and ballY, not read from the marker, which this function leaves
    // unmoved.
    const double px = calcFooty(s.ballX, s.groundLength);
    const double py = calcFootyY(s.ballY, s.groundWidth);
    const auto c = static_cast<std::size_t>(outlineColumn(px));
    if (kPictureHeight / 2.0 > py) {
        if (py < outline[c]) s.ballY = calcFootyYRev(outline[c], s.groundWidth) + 7;
    } else if (py > outline[c + 62]) {
        s.ballY = calcFootyYRev(outline[c + 62], s.groundWidth) - 7;
    }
}

namespace {
// The carrier's credit for taking the ball into his side's forward fifty,
// or out of the other side's.
void creditCarrier(MatchContext& ctx, Side carrierSide, AnalysisEvent event) {
    MatchState& s = ctx.state;
    // The carrier is credited only if he is on the side that earned it; getNewArea raises the
    // team's inside-fifty count either way.
    if (!s.handover.carrier.valid() || s.handover.carrier.side != carrierSide) return;
    PlayerRecord& p = s.player(s.handover.carrier);
    if (event == AnalysisEvent::Ins50) {
        ++p.ins50;
    } else {
        ++p.rbnd;
    }
    ctx.record(carrierSide, *s.handover.carrier.index, event, 1, 1);
}
}  // namespace

void getNewArea(MatchContext& ctx, int pos) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return;
    const double L = s.groundLength;
    const double midY = s.groundWidth / 2.0;
    // Read before the zone is replaced, so a ball that stays inside a fifty isn't counted again on
    // the next call.
    const int previous = s.ballZone;
    int zone = 0;
    if (s.ballX < L / 2) {
        const double d = getActualDis(0, midY, s.ballX, s.ballY);
        if (previous != 1 && d <= 50) {
            ++s.team(Side::Team1).insideFifties;
            creditCarrier(ctx, Side::Team1, AnalysisEvent::Ins50);
        }
        if (previous == 1 && d >= 50) {
            creditCarrier(ctx, Side::Team2, AnalysisEvent::Reb);
        }
        // With length 160, zone 1 is within 50 of the goal centre; otherwise ballX above 65 is
        // zone 3 and the rest zone 2. The other half mirrors this, with zone 3 below 95.
        zone = d <= 50 ? 1 : (s.ballX > 50 + (L - 130) / 2 ? 3 : 2);
    } else {
        const double d = getActualDis(L, midY, s.ballX, s.ballY);
        if (previous != 5 && d <= 50) {
            ++s.team(Side::Team2).insideFifties;
            creditCarrier(ctx, Side::Team2, AnalysisEvent::Ins50);
        }
        if (previous == 5 && d >= 50) {
            creditCarrier(ctx, Side::Team1, AnalysisEvent::Reb);
        }
        zone = d <= 50 ? 5 : (s.ballX < L - 50 - (L - 130) / 2 ? 3 : 4);
    }
    s.ballZone = zone;
    int mode = 0;
    // Only whether pos is zero matters here; the side comes from handover.pathSide.
    if (pos != 0) mode = s.handover.pathSide == Side::Team1 ? 1 : 2;
    moveBall(ctx, roundHalfEven(calcFooty(s.ballX, s.groundLength)), roundHalfEven(calcFootyY(s.ballY, s.groundWidth)),
             mode);
}

void moveBall(MatchContext& ctx, double left, double top, int pos) {
    MatchState& s = ctx.state;
    BallMove move;
    // The start point must be taken before the marker is overwritten below.
    move.fromCentreX = static_cast<int>(roundHalfEven(s.markerLeft + kMarkerWidth / 2.0));
    move.fromCentreY = static_cast<int>(roundHalfEven(s.markerTop + kMarkerHeight / 2.0));
    s.markerLeft = left;
    s.markerTop = top;
    move.left = left;
    move.top = top;
    move.pathMode = pos;
    // Compared with the last path before that is updated: 1 after 1 keeps the path, while 2 after
    // 1, or any 0, clears it.
    move.cleared = pos != s.ballPathTeam || pos == 0;
    s.ballPathTeam = pos;
    ctx.observer.ballMoved(move);
}

void reposBall(MatchContext& ctx) {
    MatchState& s = ctx.state;
    // Also avoids a division by zero in the slope below.
    if (s.markerLeft == kCentreLeft) return;
    s.reposSlope = std::fabs((s.markerTop - kCentreTop) / (s.markerLeft - kCentreLeft));
    double left = std::clamp(s.markerLeft, 40.0, static_cast<double>(kPictureWidth));
    double top = s.markerTop;
    const OvalOutline& outline = ctx.outline;
    // Walks the marker one picture unit sideways per step, and by the slope vertically, towards
    // the centre until it is strictly inside the outline. From 100 left of and 50 above the
    // centre, the slope is 0.5. The step limit ends the walk even if no inside point was found.
    for (int step = 0; step < 201; ++step) {
        const auto c = static_cast<std::size_t>(outlineColumn(left));
        const bool inside = kPictureHeight / 2.0 > top ? top > outline[c] : top < outline[c + 62];
        if (inside) break;
        if (top < kCentreTop) {
            top += s.reposSlope;
        } else if (top > kCentreTop) {
            top -= s.reposSlope;
        }
        if (left < kCentreLeft) {
            left += 1;
        } else if (left > kCentreLeft) {
            left -= 1;
        }
    }
    s.markerLeft = left;
    s.markerTop = top;
    // Here the marker leads: the ground position is derived back from it before getNewArea sets
    // the zone.
    s.ballX = calcFootyRev(left, s.groundLength);
    s.ballY = calcFootyYRev(top, s.groundWidth);
    getNewArea(ctx, 0);
    if (ctx.shown()) ctx.observer.wait(s.matchDelay * 1.5);
}

// Calls moveBall directly, so no inside fifty or rebound is credited and ballZone keeps its value.
void ballToCentre(MatchContext& ctx) {
    MatchState& s = ctx.state;
    s.ballX = centreSpotX(s.groundLength);
    s.ballY = centreSpotY(s.groundWidth);
    moveBall(ctx, kCentreLeft, kCentreTop, 0);
}

}  // namespace quendara
